// The banned-word table, written at build time by morvandel-wordtable.
#include "core/records/Nickname_Filter.h"

namespace core {

const std::array<std::u16string_view, kFilterWordCount> kFilterWords = {
#include "FilterWords.inc"
};

}  // namespace core
