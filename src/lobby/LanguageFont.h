#pragma once
// The faces of the game's type that the text table hands to texts: the faces of the Noto Sans
// CJK collection that texts are drawn in.

#include "engine/text/Font.h"

using LanguageFont = engine::FontFace;
