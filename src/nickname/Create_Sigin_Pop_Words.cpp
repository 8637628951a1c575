// The banned-word table, written at build time by morvandel-wordtable.
#include "nickname/Create_Sigin_Pop.h"

const std::array<std::u16string_view, Create_Sigin_Pop::kFilterWordCount>
    Create_Sigin_Pop::_filterWords = {
#include "FilterWords.inc"
};
