/*
 * Drives the league page's small widgets, each on its own and mostly from the shared
 * League_Manager. The name is redrawn through a flag raised by the manager's event, while the
 * countdown is worked out anew every frame from the season time and the server clock. The opening
 * popup waits in the announcement queue, then runs one timed routine that starts two endless idle
 * loops, which stop only through StopAllRoutines. The leave warning closes the entry before it
 * switches the tab's layer.
 */
#include "league/League_Lobby_Widgets.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/ServerTime.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "league/League_Entry.h"
#include "league/League_Manager.h"
#include "league/League_Tab.h"
#include "league/League_Text.h"
#include "lobby/Main_Manager.h"
#include "lobby/Notice_Popup_Manager.h"
#include "lobby/PopUp_Back.h"

namespace {

namespace tween = engine::tween;
using engine::tween::Ease;

// Slides a UI object by `by` canvas pixels over `seconds`.
void MoveBy(engine::Object* object, glm::vec2 by, float seconds, float delay = 0.0f) {
  if (!object) return;
  auto* rect = object->GetComponent<engine::RectTransform>();
  if (!rect) return;
  // The target is fixed at the time of the call, from the position held then, even when a delay
  // holds the movement back.
  const glm::vec2 to = rect->anchored_position + by;
  // The tween's callbacks run on later frames, so they go through a handle and do nothing once the
  // rect is gone.
  engine::Handle<engine::RectTransform> handle(rect);
  tween::To(
      *rect, [handle] { return handle ? handle->anchored_position : glm::vec2(0.0f); },
      [handle](glm::vec2 p) {
        if (handle) handle->anchored_position = p;
      },
      to, seconds)
      .SetDelay(delay);
}

// The instant counterpart of MoveBy: shifting by an offset here and sliding by its opposite later
// brings an object in to where it stood.
void Place(engine::Object* object, glm::vec2 by) {
  if (!object) return;
  if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->anchored_position += by;
}

template <class T>
void Fade(const engine::Handle<T>& target, float alpha, float seconds) {
  if (target) tween::Fade(*target, alpha, seconds);
}

}  // namespace

// ---- lock view ---------------------------------------------------------------------------

void League_Lock::OnEnable() {
  if (Ready_Ghost) Ready_Ghost->SetLocalScale({0.0f, 1.0f, 1.0f});
}

void League_Lock::OnStartAction() {
  // Besides keeping the entrance to one showing, this keeps a second UpdateTick from starting,
  // which would turn the hand twice per second.
  if (firstCheck) return;
  firstCheck = true;
  if (Ready_Ghost)
    tween::Scale(*Ready_Ghost, glm::vec3(1.0f), 0.3f).SetEase(Ease::kOutBack).SetDelay(0.5f);
  StartRoutine(UpdateTick());
}

engine::Routine League_Lock::UpdateTick() {
  while (true) {
    // A step of 30 degrees takes the hand round in 12 seconds. The turn lasts 0.2 s of each
    // second, so it has settled before the next step reads the rotation.
    if (Ready_Tick)
      tween::LocalRotate(*Ready_Tick, Ready_Tick->LocalRotation() - 30.0f, 0.2f)
          .SetEase(Ease::kOutBack);
    co_await engine::Seconds(1.0f);
  }
}

// ---- league name -------------------------------------------------------------------------

void League_Name::OnStart() {
  // Drawn at once as well, since the data may have been loaded before this widget subscribed and
  // no event would then follow.
  SetName();
  if (League_Manager* league = League_Manager::inst.Get())
    league->Ac_LeagueInfo.Subscribe(this, &League_Name::ChangeCheck);
}

void League_Name::OnFrame() {
  if (!Check) return;
  Check = false;
  SetName();
}

void League_Name::OnDestroyed() {
  // The subscription is keyed by this object and has to end with it, or a later reload would call
  // into a destroyed widget.
  if (League_Manager* league = League_Manager::inst.Get()) league->Ac_LeagueInfo.Unsubscribe(this);
}

void League_Name::SetName() {
  const League_Manager* league = League_Manager::inst.Get();
  if (Tx_Name && league) Tx_Name->SetPlainText(league->LeagueInfo.Name);
}

// ---- season countdown --------------------------------------------------------------------

std::string League_Timer::RemainingText(long long seconds) {
  const long long left = std::max(0LL, seconds);
  // Whole units are cut, not rounded: 93784 seconds give 1 day, 2 hours and 3 minutes, and the
  // last 4 seconds are dropped. The format string is a translation, so it is checked only at run
  // time and a bad one throws fmt::format_error.
  std::string text = LeagueText("Time_Remaining") + " : " +
                     fmt::format(fmt::runtime(LeagueText("Timer_Day_Hour_Minute")), left / 86'400,
                                 left / 3'600 % 24, left / 60 % 60);
  // The text may carry a line break as the two characters backslash and n; each pair becomes one
  // real newline.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
    text.replace(at, 2, "\n");
  return text;
}

void League_Timer::OnFrame() {
  const League_Manager* league = League_Manager::inst.Get();
  const ServerTime* clock = ServerTime::inst.Get();
  if (!Tx_Timer || !league || !clock) return;
  // Parsed on every frame, so a changed season time shows without any notice to this widget.
  const auto end = ServerTime::Parse_ToDateTime(league->Season_Data.Time);
  if (!end) return;  // an unreadable season time keeps the text it had
  try {
    Tx_Timer->SetPlainText(RemainingText(*end - clock->Now()));
  } catch (const fmt::format_error&) {
    // A translation whose placeholders do not fit keeps the text it had.
  }
}

// ---- league opening ----------------------------------------------------------------------

void League_Open_UI::StartLeagueOpenUI() {
  Notice_Popup_Manager* queue = Notice_Popup_Manager::inst.Get();
  if (!queue) return;
  // The popup may be gone by the time its turn in the queue comes; the handle makes the callback
  // do nothing then.
  engine::Handle<League_Open_UI> self(this);
  queue->AddLeagueOpenPop(object(), [self] {
    if (self) self->OnAction();
  });
}

void League_Open_UI::OnAction() {
  object().SetActive(true);
  // Clears the routines of an earlier showing, so that two sets of idle loops never pull at the
  // same objects.
  StopAllRoutines();
  StartRoutine(StartAction());
}

void League_Open_UI::OnButtonEnd() {
  // UpdateWing has no end of its own and UpdateMain runs as long as the trophy exists, so both are
  // stopped here.
  StopAllRoutines();
  object().SetActive(false);
}

void League_Open_UI::ColorAlpha(engine::Tintable& tintable) {
  // Only the alpha changes; the colour stays as it is for the later fade in.
  engine::Color color = tintable.GetColor();
  color.a = 0.0f;
  tintable.SetColor(color);
}

engine::Routine League_Open_UI::StartAction() {
  // The images and texts are cast to their common base so one loop can clear them all; unset
  // handles become null and are skipped.
  for (engine::Tintable* part :
       {static_cast<engine::Tintable*>(Black.Get()), static_cast<engine::Tintable*>(White.Get()),
        static_cast<engine::Tintable*>(Tx_Title.Get()),
        static_cast<engine::Tintable*>(Icon_Wing_R.Get()),
        static_cast<engine::Tintable*>(Icon_Wing_L.Get()),
        static_cast<engine::Tintable*>(Tx_Description_1.Get()),
        static_cast<engine::Tintable*>(Tx_Description_2.Get()),
        static_cast<engine::Tintable*>(Btn_Image.Get()),
        static_cast<engine::Tintable*>(Btn_Text.Get())})
    if (part) ColorAlpha(*part);
  // The button is still invisible during the show, so it must not take presses until the last step
  // turns it on.
  if (Btn_End) Btn_End->interactable = false;
  if (particle) particle->SetActive(false);
  engine::Object* wing_r = Icon_Wing_R ? &Icon_Wing_R->object() : nullptr;
  engine::Object* wing_l = Icon_Wing_L ? &Icon_Wing_L->object() : nullptr;
  // Each wing starts 20 pixels off and tilted by 30 degrees; the slides and turns further down
  // undo exactly these amounts.
  Place(wing_r, {-20.0f, -20.0f});
  Place(wing_l, {20.0f, -20.0f});
  if (wing_r) wing_r->SetLocalRotation(-30.0f);
  if (wing_l) wing_l->SetLocalRotation(30.0f);
  if (Icon_Tropy) Icon_Tropy->SetLocalScale(glm::vec3(0.0f));
  Fade(Black, 0.75f, 0.2f);
  co_await engine::Seconds(0.2f);
  if (Icon_Tropy) tween::Scale(*Icon_Tropy, 1.2f, 0.25f);
  co_await engine::Seconds(0.25f);
  Fade(White, 1.0f, 0.1f);
  if (Icon_Tropy) tween::Scale(*Icon_Tropy, 1.0f, 0.15f);
  co_await engine::Seconds(0.1f);
  Fade(White, 0.0f, 0.1f);
  co_await engine::Seconds(0.05f);
  // The trophy's shrink to 1.0 takes 0.15 s, and the two waits since add up to just that. Starting
  // the pulse earlier would set two scale tweens on the trophy at once.
  StartRoutine(UpdateMain());
  if (particle) particle->SetActive(true);
  Fade(Icon_Wing_R, 1.0f, 0.2f);
  Fade(Icon_Wing_L, 1.0f, 0.2f);
  MoveBy(wing_r, {20.0f, 20.0f}, 0.2f);
  MoveBy(wing_l, {-20.0f, 20.0f}, 0.2f);
  if (wing_r) tween::LocalRotate(*wing_r, 0.0f, 0.2f);
  if (wing_l) tween::LocalRotate(*wing_l, 0.0f, 0.2f);
  co_await engine::Seconds(0.2f);
  // Started after the wings' 0.2 s slide, since both the slide and the idle bob move
  // anchored_position.
  StartRoutine(UpdateWing());
  Fade(Tx_Title, 1.0f, 0.1f);
  engine::Object* title = Tx_Title ? &Tx_Title->object() : nullptr;
  MoveBy(title, {0.0f, 10.0f}, 0.1f);
  MoveBy(title, {0.0f, -10.0f}, 0.1f, 0.1f);
  co_await engine::Seconds(0.2f);
  for (const auto* text : {&Tx_Description_1, &Tx_Description_2}) {
    engine::Object* line = *text ? &(*text)->object() : nullptr;
    // Each line is raised by 10 pixels unseen, then sinks back while it fades in.
    Place(line, {0.0f, 10.0f});
    Fade(*text, 1.0f, 0.1f);
    MoveBy(line, {0.0f, -10.0f}, 0.2f);
    // The second line follows after 0.1 s; after it comes a full second for reading before the
    // button fades in.
    co_await engine::Seconds(text == &Tx_Description_1 ? 0.1f : 1.0f);
  }
  Fade(Btn_Image, 1.0f, 0.3f);
  Fade(Btn_Text, 1.0f, 0.3f);
  if (Btn_End) Btn_End->interactable = true;
}

engine::Routine League_Open_UI::UpdateMain() {
  while (Icon_Tropy) {
    tween::Scale(*Icon_Tropy, 1.05f, 1.0f);
    co_await engine::Seconds(1.0f);
    // The trophy can be destroyed during a wait, so the handle is tested again before each use.
    if (!Icon_Tropy) co_return;
    tween::Scale(*Icon_Tropy, 0.95f, 1.0f);
    co_await engine::Seconds(1.0f);
  }
}

engine::Routine League_Open_UI::UpdateWing() {
  while (true) {
    // Up and down are equal and each takes the full second waited, so a whole cycle brings the
    // wings back to where they began.
    for (const float dy : {10.0f, -10.0f}) {
      for (const auto* wing : {&Icon_Wing_R, &Icon_Wing_L})
        if (*wing) MoveBy(&(*wing)->object(), {0.0f, dy}, 1.0f);
      co_await engine::Seconds(1.0f);
    }
  }
}

// ---- leave warning -----------------------------------------------------------------------

void LeagueBack_Pop::SetPop(int type) {
  // The type is part of the text key: 1 looks up "League_Back_Warring_1".
  if (Tx_PopEx) Tx_PopEx->SetText(LeagueText("League_Back_Warring_" + std::to_string(type)));
}

void LeagueBack_Pop::LeageMain_Layer() {
  // A popup with a PopUp_Back is closed through it; one without is just switched off.
  if (auto* back = object().GetComponent<PopUp_Back>())
    back->Pop_Off();
  else
    object().SetActive(false);
  Player_Manager* player = Player_Manager::inst.Get();
  League_Manager* league = League_Manager::inst.Get();
  // Needs both objects, as the entry's state is split between them; with either missing the entry
  // stays as it is and only the view changes.
  if (player && league) CloseLeagueEntry(*player, *league);
  if (Main_Manager* lobby = Main_Manager::inst.Get())
    if (League_Tab* tab = lobby->LeagueTab.Get()) tab->SetLayer(League_Layer::League_Timelab);
}
