#pragma once
// Layout of the shared reward popups: the one-at-a-time reward steps (popup 36) and the row of
// rewards that fly in (popup 31).

namespace engine {
class Object;
}
class Main_Manager;

void BuildRewardPopups(engine::Object& canvas, Main_Manager& hub);

// The daily login reward's popup, outside the hub's list, over the lobby's other popups.
void BuildDailyRewardPop(engine::Object& canvas);
