/*
 * Manages the single overlay of the ad debug log through one reference shared by the opening,
 * closing and query methods. The configuration texts are passed on to the log manager, whether or
 * not the overlay is open.
 */
#include "game/debug/adlog/DebugEventLogController.h"

#include "engine/scene/ObjectLifetime.h"
#include "engine/templates/Templates.h"
#include "game/debug/adlog/DebugEventLogManager.h"
#include "game/debug/adlog/DebugEventLogView.h"

namespace game {
namespace {

// Returned by reference so that callers can assign it as well as test it.
engine::Ref<engine::SceneObject>& View() {
  static engine::Ref<engine::SceneObject> view;
  return view;
}

}  // namespace

void DebugEventLogController::ShowDebugView() {
  if (View()) {
    return;
  }
  DebugEventLogManager::EnableDebugLog();
  // The template is registered on first use, and the check keeps later openings from registering
  // it again.
  if (!engine::Templates::IsRegistered(DebugEventLogView::TemplatePath)) {
    engine::Templates::Register(DebugEventLogView::TemplatePath, &DebugEventLogView::BuildTemplate);
  }
  View() = engine::Templates::Instantiate(DebugEventLogView::TemplatePath);
}

void DebugEventLogController::DismissDebugView() {
  if (View()) {
    engine::Destroy(View());
    // Cleared at once, so that ShowDebugView can open a new overlay without depending on when the
    // destroyed object goes away.
    View() = {};
  }
}

engine::Ref<engine::SceneObject> DebugEventLogController::DebugView() { return View(); }

void DebugEventLogController::ProvidePrettyPrintVideoConfigJson(const std::string& json) {
  DebugEventLogManager::Instance().SetVideoConfigWithPrettyPrintJson(json);
}

void DebugEventLogController::ProvidePrettyPrintInterstitialConfigJson(const std::string& json) {
  DebugEventLogManager::Instance().SetInterstitialConfigWithPrettyPrintJson(json);
}

}  // namespace game
