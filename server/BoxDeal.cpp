#include "server/BoxDeal.h"

#include <sodium.h>

#include <algorithm>

namespace server {

uint32_t SecureUniform(uint32_t n) {
  return randombytes_uniform(n);
}

int RandomCardOfGrade(const std::vector<int>& grades, int grade, const UniformDraw& uniform) {
  std::vector<int> pool;
  for (size_t i = 0; i < grades.size(); ++i)
    if (grades[i] == grade) pool.push_back(int(i));
  if (pool.empty()) return -1;
  return pool[uniform(uint32_t(pool.size()))];
}

std::optional<std::vector<std::pair<int, int>>> DealBox(const BoxInfo& box,
                                                        const std::vector<int>& grades,
                                                        const UniformDraw& uniform) {
  // Which rows come up is rolled first, so that each later row that does can keep one of the
  // reply's ten entries: a rare card is never squeezed out by common ones.
  std::vector<const BoxRow*> rows;
  for (const BoxRow& row : box.rows)
    if (row.percent >= 100 || int(uniform(100)) < row.percent) rows.push_back(&row);

  std::vector<std::pair<int, int>> cards;
  for (size_t r = 0; r < rows.size(); ++r) {
    const BoxRow& row = *rows[r];
    const size_t reserved = rows.size() - r - 1;
    const size_t row_start = cards.size();
    const int count = row.min + int(uniform(uint32_t(row.max - row.min + 1)));
    for (int i = 0; i < count; ++i) {
      const int card = row.cards.empty() ? RandomCardOfGrade(grades, row.grade, uniform)
                                         : row.cards[uniform(uint32_t(row.cards.size()))];
      if (card < 0) return std::nullopt;
      auto same =
          std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.first == card; });
      const bool room = cards.size() + reserved < kMaxReplyCards;
      if (same == cards.end() && !room && cards.size() > row_start) {
        // No entry left for a new card: the copy goes to one this row already holds.
        same = cards.begin() + long(row_start + uniform(uint32_t(cards.size() - row_start)));
      }
      if (same != cards.end())
        ++same->second;
      else if (cards.size() < kMaxReplyCards)
        cards.emplace_back(card, 1);
    }
  }
  return cards;
}

}  // namespace server
