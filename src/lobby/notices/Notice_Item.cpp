/*
 * Fills a row's two texts with cleaned strings, skipping a text whose handle is not set.
 */
#include "lobby/notices/Notice_Item.h"

std::string Notice_Item::Clean(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Tested first, because the branch below would drop the backslash and leave a stray n.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else if (text[i] != '"' && text[i] != '\\') {
      out += text[i];
    }
  }
  return out;
}

void Notice_Item::Init(const NoticeData& data) {
  if (Tx_Title) Tx_Title->SetPlainText(Clean(data.title));
  if (Tx_Description) Tx_Description->SetPlainText(Clean(data.description));
}
