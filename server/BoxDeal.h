#pragma once
// The cards a box deals: which of its grade rows come up, how many cards each gives and which
// ones, packed into at most `kMaxReplyCards` entries of card and copies. Kept apart from the
// endpoint that charges for the box so that its odds can be measured over many openings.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "server/GameTables.h"

namespace server {

inline constexpr size_t kMaxReplyCards = 10;

// A uniform integer in [0, n) for n >= 1.
using UniformDraw = std::function<uint32_t(uint32_t)>;
// The service's own draw, from the system's secure source.
uint32_t SecureUniform(uint32_t n);

// A card of `grade` drawn evenly from the card table's `grades` (grade by card index); -1 when
// the table has none.
int RandomCardOfGrade(const std::vector<int>& grades, int grade,
                      const UniformDraw& uniform = SecureUniform);

// Card index and copies, in the order they are revealed. Nothing when a row draws from a grade
// that the card table lacks.
std::optional<std::vector<std::pair<int, int>>> DealBox(const BoxInfo& box,
                                                        const std::vector<int>& grades,
                                                        const UniformDraw& uniform = SecureUniform);

}  // namespace server
