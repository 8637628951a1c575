#include "lobby/LoadingPop_View.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "lobby/LoadingPop.h"
#include "lobby/Loading_Camera.h"
#include "lobby/SystemMessege_Pop.h"
#include "lobby/TipText.h"

namespace {

engine::Object& Hidden(engine::World& world, const char* name, engine::Object& parent) {
  engine::Object& object = world.CreateObject(name, &parent);
  object.SetActive(false);
  return object;
}

}  // namespace

engine::Object& BuildLoadingOverlay(engine::World& world, const LoadingOverlayData& data) {
  world.Instantiate([](engine::World& w) -> engine::Object& {
    engine::Object& camera = w.CreateObject("Loading_Camera");
    camera.AddComponent<Loading_Camera>();
    return camera;
  });
  return world.Instantiate([&data](engine::World& w) -> engine::Object& {
    engine::Object& root = w.CreateObject("LoadingPop");
    auto& pop = root.AddComponent<LoadingPop>();
    pop.StorePage = data.store_page;
    pop.PatternCount = data.pattern_count;

    engine::Object& panel = w.CreateObject("LoadingPanel", &root);
    pop.LoadingPanel = &panel;
    engine::Object& tip = w.CreateObject("Tip", &panel);
    auto& tip_text = tip.AddComponent<TipText>();
    tip_text.MaxIdx = data.tip_count;
    pop.Tip = &tip_text;
    pop.LoadingBar = &w.CreateObject("LoadingBar", &panel);
    pop.Ps_Effect = &Hidden(w, "Ps_Effect", panel);
    pop.Ig_Hide = &Hidden(w, "Ig_Hide", panel);

    pop.Waitting_Pop = &Hidden(w, "Waitting_Pop", root);
    pop.Version_Pop = &Hidden(w, "Version_Pop", root);
    pop.Status_Pop = &Hidden(w, "Status_Pop", root);
    pop.DataExistence_Pop = &Hidden(w, "DataExistence_Pop", root);
    pop.Overlap_Pop = &Hidden(w, "Overlap_Pop", root);
    pop.InternetPanel = &Hidden(w, "InternetPanel", root);

    engine::Object& toast = Hidden(w, "SystemMsg_Pop", root);
    auto& messages = toast.AddComponent<SystemMessege_Pop>();
    messages.Root = &w.CreateObject("Root", &toast);
    pop.SystemMsg_Pop = &toast;
    return root;
  });
}
