/*
 * Fills the popup's rows from Notice_Manager, reusing the rows of earlier calls and building more
 * when the notices outnumber them.
 */
#include "lobby/notices/NoticePop.h"

#include <algorithm>

#include "lobby/notices/Notice_Manager.h"

void NoticePop::InitNotice() {
  Notice_Manager* notices = Notice_Manager::inst.Get();
  const size_t count = notices ? notices->Notice_Datas.size() : 0;
  // The larger count also reaches leftover rows: with 5 rows and 3 notices, GetData has nothing
  // for positions 3 and 4, and those rows are switched off.
  const size_t n = std::max(count, Notice_Items.size());
  for (size_t i = 0; i < n; ++i) {
    if (i >= Notice_Items.size() && NoticeItem && ScrollRectTransform)
      Notice_Items.emplace_back(&NoticeItem(ScrollRectTransform->object()));
    Notice_Item* row = i < Notice_Items.size() ? Notice_Items[i].Get() : nullptr;
    if (!row) continue;
    const std::optional<NoticeData> data =
        notices ? notices->GetData(static_cast<int>(i)) : std::nullopt;
    row->object().SetActive(data.has_value());
    if (data) row->Init(*data);
  }
  if (notices) notices->SaveCheckNoticeList();
}
