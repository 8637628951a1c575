#pragma once
// The lobby popup in which a new player chooses a nickname (lobby popup 17), through which both
// nickname popups reach the name filter: the banned-word table and the check of a name against
// it. An accepted name goes to the profile at once; the popup closes half a second later and
// reports the tutorial's nickname step.

#include <array>
#include <string>
#include <string_view>

#include "core/records/Nickname_Filter.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class TextInput;
}

class Create_Sigin_Pop : public engine::Component {
 public:
  // The banned words and the test of a name against them, which the server's league boards
  // share (core/records/Nickname_Filter.h).
  static constexpr const std::array<std::u16string_view, core::kFilterWordCount>& _filterWords =
      core::kFilterWords;
  static bool CheckFilterWords(std::u16string_view name) { return core::ContainsFilterWord(name); }

  engine::Handle<engine::TextInput> Field;
  // The popup's own warning panel, for a popup shown where no lobby hub exists.
  engine::Handle<engine::Object> WarringPop;
  std::string Nickname;  // the accepted name, as typed
  engine::Handle<engine::Object> InputPanel;

  // Each showing starts with an empty field.
  void OnEnable() override;

  // Submits the typed name.
  virtual void EndEdit();
  void WarringPop_On(const std::string& content);
  void WarringPop_Off();
  void Create_SignIn();
  engine::Routine Cor_Create_SignIn();
  void OnInputPanel();
  void OffInputPanel();

 protected:
  // The typed text, and the text key of its refusal or nothing when the name is accepted.
  std::string FieldText() const;
  // Applies `Nickname` to the profile and redraws the lobby's name labels.
  void ApplyNickname();
};
