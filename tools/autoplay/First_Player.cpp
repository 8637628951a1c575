/*
 * Plays a newcomer's first start by pointer, at most one decision a frame. Act first carries on a
 * gesture in progress, then tells from the live managers whether the battle, the lobby, the lesson
 * or the title is up, lets the wait run out and calls that screen's handler. A handler finds what
 * to press and leaves a gesture in gesture_ and a pause in wait_, which the following calls of Act
 * use up. Handlers read the game's state afresh each time, so a press that had no effect is tried
 * again.
 */
#include "First_Player.h"

#include <algorithm>
#include <vector>

#include "Game_Session.h"
#include "Script_Target.h"
#include "battle/Battle_Hub.h"
#include "battle/board/CreateTower.h"
#include "battle/board/PowerUp_Bttn.h"
#include "battle/board/PowerUp_Ctr.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "lobby/Main_Manager.h"
#include "lobby/title/LoginScene.h"
#include "nickname/Create_Sigin_Pop.h"
#include "tutorial/TutorialCutScenePopup.h"
#include "tutorial/TutorialDataManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialRandom_Buff.h"
#include "tutorial/TutorialUIPopup.h"

namespace {

constexpr int kFramesAfterTap = 12;
constexpr int kFramesAfterDrag = 30;
constexpr int kFramesOnComic = 20;
constexpr int kDragSteps = 10;
constexpr int kDragHold = 6;
constexpr int kPressHold = 8;      // frames a press on the dark board is held
constexpr int kLobbySettle = 120;  // frames of a quiet lobby before the first run counts as over
// The unit the power-up steps are about and the units the lesson's moves name.
constexpr int kPowerCard = TutorialDataManager::kStartBuffSlot;
constexpr int kFirstUnit = 1, kSecondUnit = 2, kThirdUnit = 3;

// False for an empty handle too, so callers may dereference whatever it accepts.
bool Shown(const engine::Handle<engine::Object>& object) {
  return object && object->ActiveInHierarchy();
}

// An index past the end of the list counts as not shown, so callers can index Popup_List once this
// holds.
bool Shown(const TutorialManager& director, size_t popup) {
  return popup < director.Popup_List.size() && Shown(director.Popup_List[popup]);
}

// Depth first with the root itself included; the first match in child order wins, and inactive
// objects are found as well.
engine::Object* Named(engine::Object& root, const char* name) {
  if (root.Name() == name) return &root;
  for (engine::Object* child : root.Children())
    if (engine::Object* found = Named(*child, name)) return found;
  return nullptr;
}

// Climbs from the object hit, because a press may land on a label or picture inside a control. The
// root counts as within itself, and null on either side gives false.
bool Within(const engine::Object* hit, const engine::Object* root) {
  for (; hit && root; hit = hit->Parent())
    if (hit == root) return true;
  return false;
}

}  // namespace

First_Player::First_Player(Game_Session& session, Style style)
    : session_(session), style_(std::move(style)) {}

// A signature stands for what is on screen. The same one again adds a still frame, and the run
// gives up when those grow too many; a new one resets the count.
void First_Player::Seen(int signature) {
  if (signature == signature_) {
    ++still_;
    return;
  }
  signature_ = signature;
  still_ = 0;
  // The longer pause wins: with settle_frames at 0, the 30 frames set after a drag still hold when
  // that drag brings on a new step.
  wait_ = std::max(wait_, style_.settle_frames);
}

void First_Player::Act() {
  // No decision is made in the middle of a press. The wait set along with a gesture starts to run
  // down only on the frames after Feed has finished.
  if (gesture_ && gesture_->Feed(session_)) return;
  gesture_.reset();
  // The check for the tutorial's manager keeps the lesson out of this branch. Nothing is pressed
  // here: the place stays kBattle until the card back can be found.
  if (style_.to_battle && !TutorialManager::Instance && Battle_Hub::Current()) {
    place_ = Place::kBattle;
    step_ = -1;
    std::string why;
    if (Script_Target::One(session_, "Card_Back", why)) place_ = Place::kDone;
    return;
  }
  if (Main_Manager* hub = Main_Manager::inst.Get()) {
    // A finished player stays finished if Act is called once more.
    place_ = place_ == Place::kDone ? place_ : Place::kLobby;
    step_ = -1;
    // The popups fill the two low bits above 1000, clear of the lesson's numbers: 1002 with the
    // reward open, 1001 with the nickname, 1000 with neither. Opening or closing one thus counts
    // as a change.
    Seen(1000 + static_cast<int>(hub->PopupActive(lobby_popup::kTutorialReward)) * 2 +
         static_cast<int>(hub->PopupActive(lobby_popup::kNickname)));
    if (wait_ > 0) {
      --wait_;
      return;
    }
    Lobby(*hub);
    return;
  }
  if (TutorialManager* director = TutorialManager::Instance.Get()) {
    place_ = Place::kLesson;
    // A new step gets its full allowance of strays; what was left from the step before is dropped.
    if (director->t_Step != step_) {
      step_ = director->t_Step;
      strays_left_ = style_.stray ? style_.strays_per_step : 0;
    }
    // A wave that starts or a game that ends counts as movement though the step stands. Step 5
    // gives 20, then 22 once its wave starts, then 23 if the game ends with that flag still set.
    Seen(step_ * 4 + static_cast<int>(director->bStartWave) * 2 +
         static_cast<int>(director->EndGame));
    if (wait_ > 0) {
      --wait_;
      return;
    }
    Lesson(*director);
    return;
  }
  place_ = Place::kTitle;
  // The value differs from the initial -1, so the very first frame already counts as a change and
  // gets the settling pause.
  Seen(-2);
  if (wait_ > 0) {
    --wait_;
    return;
  }
  Title();
}

// ---- Title --------------------------------------------------------------------------------

void First_Player::Title() {
  LoginScene* login = LoginScene::inst.Get();
  if (!login) return;
  // The warning comes first, since the sign-in choice may still be active behind it. The guest
  // button is pressed on one call and the warning confirmed on a later one.
  if (Shown(login->GuestWarring_Pop)) {
    if (engine::Object* confirm =
            Game_Session::ButtonLabelled(*login->GuestWarring_Pop, "Confirm_Button"))
      TapControl(*confirm);
    return;
  }
  if (Shown(login->Sigin_Select))
    if (engine::Object* guest = Named(*login->Sigin_Select, "GuestButton")) TapControl(*guest);
}

// ---- The lesson ---------------------------------------------------------------------------

bool First_Player::TapDim(TutorialManager& director) {
  TutorialUIPopup* overlay = director.t_ui.Get();
  if (!overlay || !Shown(overlay->bg)) return false;
  // Beside the explanation, where nothing but the dim takes the press.
  const engine::Canvas* canvas = engine::Canvas::Of(*overlay->bg);
  if (!canvas) return false;
  // The points are in canvas units. The first one whose press lands on the dim itself is used;
  // with all of them covered nothing is planned, and the next frame tries again.
  for (const glm::vec2 at : {glm::vec2(0.0f, 250.0f), glm::vec2(-300.0f, 0.0f),
                             glm::vec2(300.0f, 300.0f), glm::vec2(0.0f, -200.0f)}) {
    const glm::vec2 window = canvas->CanvasToWindowPoint(at);
    if (session_.Reaches(window, *overlay->bg)) return TapAt(window);
  }
  return false;
}

// Both units are looked up and projected at each call, so a repeated drag starts from where they
// stand now. Returns false with nothing planned when a unit is missing or has no point on the
// screen.
bool First_Player::DragUnits(TutorialManager& director, int from, int to) {
  Tower* a = director.UnitAt(from);
  Tower* b = director.UnitAt(to);
  if (!a || !b) return false;
  const auto start = session_.ScreenPointOfField(a->object().Position());
  const auto end = session_.ScreenPointOfField(b->object().Position());
  if (!start || !end) return false;
  gesture_ = Pointer_Gesture::Drag(*start, *end, kDragSteps, kDragHold);
  gesture_->Feed(session_);
  Wait(kFramesAfterDrag);
  return true;
}

// A drag of no steps between equal ends is a press held still for kPressHold frames. Unlike
// TapControl, it doesn't check what lies at that point.
bool First_Player::PressField(glm::vec3 world_point) {
  const auto at = session_.ScreenPointOfField(world_point);
  if (!at) return false;
  gesture_ = Pointer_Gesture::Drag(*at, *at, 0, kPressHold);
  gesture_->Feed(session_);
  Wait(kFramesAfterTap);
  return true;
}

// Plans one random tap, drag or held press. The generator is static, so a second player in the
// same process goes on with the sequence instead of repeating it.
bool First_Player::Stray(TutorialManager& director) {
  // The strays come from their own draw, so the battle's randomness stays the seed's.
  static engine::Random random(7);
  const glm::vec2 size = session_.WindowSize();
  const auto anywhere = [&] {
    return glm::vec2(random.Range(0.0f, size.x), random.Range(0.0f, size.y));
  };
  const TutorialUIPopup* overlay = director.t_ui.Get();
  const TutorialCutScenePopup* comic = director.cutScenePopup.Get();
  // True where a press would land on the skip button, the question it opens or the comic's skip.
  // Pressing those could end the lesson early.
  const auto way_out = [&](glm::vec2 at) {
    const engine::Object* hit = session_.Under(at);
    return (overlay && (Within(hit, overlay->skipTutorialBtn.Get()) ||
                        Within(hit, overlay->skipQuestion.Get()))) ||
           (comic && Within(hit, comic->skipButton.Get()));
  };
  glm::vec2 from = anywhere();
  // Up to eight new draws look for a point off the ways out. If none is found the call returns
  // false with no stray spent, and Lesson makes the right move in the same frame.
  for (int tries = 0; tries < 8 && way_out(from); ++tries) from = anywhere();
  if (way_out(from)) return false;
  ++strays_;
  switch (random.Range(0, 3)) {
    case 0:
      gesture_ = Pointer_Gesture::Tap(from);
      break;
    case 1: {
      // A drag from a unit to anywhere, or from anywhere to anywhere.
      glm::vec2 to = anywhere();
      // With units on the board the drag starts on one of them, unless it has no screen point or
      // lies under a way out; then the random start stays. The index relies on Range leaving out
      // its upper end.
      if (director.Tower_Ctr && !director.Tower_Ctr->Tower_List.empty()) {
        const auto& units = director.Tower_Ctr->Tower_List;
        if (Tower* unit =
                units[static_cast<size_t>(random.Range(0, static_cast<int>(units.size())))].Get())
          if (auto at = session_.ScreenPointOfField(unit->object().Position()); at && !way_out(*at))
            from = *at;
      }
      gesture_ = Pointer_Gesture::Drag(from, to, kDragSteps, kDragHold);
      break;
    }
    default:
      // Pressed and released at one spot, held for a random number of frames, so that long presses
      // are tried as well as taps.
      gesture_ = Pointer_Gesture::Drag(from, from, 0, random.Range(1, 40));
      break;
  }
  gesture_->Feed(session_);
  Wait(kFramesAfterTap);
  return true;
}

void First_Player::Lesson(TutorialManager& director) {
  using S = TutorialStep;
  TutorialUIPopup* overlay = director.t_ui.Get();
  // The end popups are handled before any stray, so random presses never fall on them.
  if (Shown(director, TutorialManager::kPopWin)) {
    if (engine::Object* exit = Game_Session::ButtonLabelled(
            *director.Popup_List[TutorialManager::kPopWin], "Tutorial_Exit"))
      TapControl(*exit);
    return;
  }
  if (Shown(director, TutorialManager::kPopLose)) {
    place_ = Place::kLost;
    return;
  }
  // The allowance shrinks only when a stray was really planned. With three a step, the right move
  // comes after the third has played out and its wait has passed.
  if (strays_left_ > 0 && Stray(director)) {
    --strays_left_;
    return;
  }
  // Each unit costs 10 more than the last: the first 10, the fourth 40.
  const int price = 10 * (director.CreateCount + 1);
  const auto summon = [&] {
    return director.Create_Btn && director.Create_Btn->Btn_Create &&
           TapControl(director.Create_Btn->Btn_Create->object());
  };
  // The last child of the second panel is taken as its button. Null while the panel is hidden; a
  // shown panel must have at least one child, as back() needs one.
  const auto next_button = [&]() -> engine::Object* {
    if (!overlay || overlay->tutorialUI.size() < 2 || !Shown(overlay->tutorialUI[1]))
      return nullptr;
    return overlay->tutorialUI[1]->Children().back();
  };
  const auto power_up = [&] {
    if (!director.PowerUp_Ctr || director.PowerUp_Ctr->PowerUp_List.size() <= kPowerCard) return;
    if (PowerUp_Bttn* card = director.PowerUp_Ctr->PowerUp_List[kPowerCard].Get();
        card && card->Btn_PowerUp)
      TapControl(card->Btn_PowerUp->object());
  };
  switch (static_cast<S>(director.t_Step)) {
    case S::CutScene:
      if (style_.watch_comic) return;
      if (TutorialCutScenePopup* comic = director.cutScenePopup.Get();
          comic && comic->object().ActiveInHierarchy() && TapControl(comic->object()))
        Wait(kFramesOnComic);
      return;
    case S::StartBuff:
      if (Shown(director, TutorialManager::kPopStartBuff)) {
        auto* card = director.Popup_List[TutorialManager::kPopStartBuff]
                         ->GetComponent<TutorialRandom_Buff>();
        // The two presses fall on separate calls: the card's back while the guide points at it,
        // then the start button.
        if (card && Shown(card->guideGo) && Shown(card->Card_Back))
          TapControl(*card->Card_Back);
        else if (card && Shown(card->Btn_Start))
          TapControl(*card->Btn_Start);
      }
      return;
    case S::GadianInfo:
    case S::TowerMargeEndInfo:
    case S::TowerSkillFullInfo:
      // The board is dark: a press on it moves on.
      PressField({0.0f, 1.5f, 0.0f});
      return;
    case S::CreateTowerInfo:
      // Exactly one unit is summoned here. Once CreateCount leaves 0, or if the gold is short, the
      // panel's button is pressed instead.
      if (director.CreateCount == 0 && director.Ingame_Gold >= price) {
        summon();
        return;
      }
      if (engine::Object* next = next_button()) TapControl(*next);
      return;
    case S::AllTowerCreateUI:
      if (engine::Object* next = next_button()) TapControl(*next);
      return;
    case S::AllTowerCreate:
      // Summons one unit a call for as long as the gold lasts. With three units made the price is
      // 40, so 35 gold moves on to the step's button.
      if (director.Ingame_Gold >= price) {
        summon();
        return;
      }
      if (overlay && overlay->createStepButton) TapControl(overlay->createStepButton->object());
      return;
    case S::TowerClickUI:
      if (Tower* unit = director.UnitAt(kSecondUnit))
        if (const auto at = session_.ScreenPointOfField(unit->object().Position())) TapAt(*at);
      return;
    case S::TowerSwitch:
      DragUnits(director, kSecondUnit, kThirdUnit);
      return;
    case S::TowerMarge:
      DragUnits(director, kSecondUnit, kFirstUnit);
      return;
    case S::TowerPowerUpDeckInfo:
    case S::TowerPowerUpBella:
      power_up();
      return;
    case S::PlayWave2:
    case S::PlayWave3:
    case S::TutorialEnd:
      return;  // the units fight the wave
    default:
      TapDim(director);
      return;
  }
}

// ---- The lobby ----------------------------------------------------------------------------

void First_Player::Lobby(Main_Manager& hub) {
  if (hub.PopupActive(lobby_popup::kTutorialReward)) {
    // Any popup starts the quiet count again, so only an unbroken quiet spell ends the run.
    lobby_frames_ = 0;
    if (engine::Object* ok = Game_Session::ButtonLabelled(
            *hub.PopUp_List[lobby_popup::kTutorialReward], "TutorialReward_Ok"))
      TapControl(*ok);
    return;
  }
  if (hub.PopupActive(lobby_popup::kNickname)) {
    lobby_frames_ = 0;
    engine::Object& popup = *hub.PopUp_List[lobby_popup::kNickname];
    auto* pop = popup.GetComponent<Create_Sigin_Pop>();
    engine::TextInput* field = pop ? pop->Field.Get() : nullptr;
    if (!field) return;
    // Focus, typing and confirming take separate calls, since text typed before the field has
    // focus would not reach it.
    if (!field->Focused()) {
      TapControl(field->object());
      return;
    }
    // Typed once per player: if the field loses focus later it is tapped again, but the name isn't
    // entered twice.
    if (!typed_) {
      session_.TypeText(style_.nickname);
      typed_ = true;
      Wait(kFramesAfterTap);
      return;
    }
    if (engine::Object* ok = Game_Session::ButtonLabelled(popup, "Confirm_Button")) TapControl(*ok);
    return;
  }
  if (style_.to_battle) {
    TowardBattle();
    return;
  }
  // Only frames that get past Act's wait are counted, so the settling pause comes on top of
  // kLobbySettle.
  if (++lobby_frames_ >= kLobbySettle) place_ = Place::kDone;
}

bool First_Player::TowardBattle() {
  // Each new screen on the way is looked at first, as the lesson's steps are.
  const auto tap_and_look = [&](const char* target) {
    if (!TapTarget(target)) return false;
    Wait(std::max(style_.settle_frames, kFramesAfterTap));
    return true;
  };
  // The checks run from the front screen to the back: the stage popup, the reward's buttons, then
  // the map. Each call presses one thing at most, and a covered target is retried, not passed over
  // for the next.
  std::string why;
  if (Script_Target::One(session_, "StageInfo_Pop", why)) return tap_and_look("@Play");
  // The day's login reward: taken with OK, then its board closed.
  if (Script_Target::One(session_, "@OK", why)) return tap_and_look("@OK");
  if (Script_Target::One(session_, "@Close", why)) return tap_and_look("@Close");
  return tap_and_look("Stage_Normal/@1");
}

// A target that can't be resolved or is covered gives false with no wait set, so the caller looks
// again on the next frame.
bool First_Player::TapTarget(const char* target) {
  std::string why;
  const auto match = Script_Target::One(session_, target, why);
  return match && session_.Reaches(match->at, *match->object) && TapAt(match->at);
}

// ---- Pointer ------------------------------------------------------------------------------

bool First_Player::TapControl(engine::Object& control) {
  const glm::vec2 at = session_.ScreenPointOfControl(control);
  // Without this check the press would go to whatever covers the control.
  if (!session_.Reaches(at, control)) return false;
  return TapAt(at);
}

bool First_Player::TapAt(glm::vec2 at) {
  gesture_ = Pointer_Gesture::Tap(at);
  // The first frame of the gesture is fed at once, because Act runs before the frame it belongs
  // to.
  gesture_->Feed(session_);
  Wait(kFramesAfterTap);
  return true;
}
