#pragma once
// Texts that a player would strain to read, found in the frame as it is drawn. The frame is
// drawn twice, with its texts and without them: the pixels that differ are the letters, each
// the letters of the last text whose glyphs the draw list put there inside that text's clip
// (so a text a scroll view masks away, or one under a picture drawn over it, has none), and the
// second frame holds what lies behind them. Each shown text's colour (and outline) is
// weighed against those pixels by the contrast ratio of engine/ui/Contrast.h; a text whose
// letters mostly show in other colours than their own is under something that half covers it
// (the dim behind a popup, a fade) and is not meant to be read then, so it is passed over, as is
// a text under a copy of itself (a shadow that gives the copy depth).

#include <string>
#include <vector>

class Game_Session;

class Contrast_Check {
 public:
  // Of the pixels behind a text's letters, this share may be darker or lighter than the ratio
  // asks (a sparkle, the edge of a neighbouring picture) before the text fails.
  static constexpr float kSpareShare = 0.1f;

  struct Fault {
    std::string path;  // the text's place in the tree
    std::string text;
    float ratio = 0.0f;
  };

  // The texts on screen now that read under engine::kReadableContrast; false, with `error`
  // set, when this run draws no pictures.
  static bool Look(Game_Session& session, std::vector<Fault>& faults, std::string& error);
};
