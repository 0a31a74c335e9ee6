/*
 * Shows the ad log as an overlay whose text is read afresh from DebugEventLogManager whenever a
 * log event, a filter or a button calls for it. BuildTemplate creates the objects and fills the
 * view's references, and OnStart then connects buttons, dropdowns and log events to the methods
 * that serve them. Log lines pass through Show, which recolours and resizes the text, while
 * ShowConfig writes the configuration as plain text. The format held in adType decides which of
 * the manager's two logs is read or cleared, and the chosen stage and network narrow what Refresh
 * displays.
 */
#include "game/debug/adlog/DebugEventLogView.h"

#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/debug/adlog/DebugEventLogController.h"
#include "game/debug/adlog/DebugEventLogManager.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

constexpr const char* LayerName = "Guide";
constexpr int SortingOrder = 1100;
constexpr engine::Color Backdrop{0.05f, 0.06f, 0.08f, 0.95f};
constexpr engine::Color ButtonColor{0.25f, 0.45f, 0.75f, 1.0f};
constexpr engine::Vector2 DropdownSize{320, 80};
constexpr engine::Vector2 ButtonSize{190, 80};
constexpr float ContentWidth = 1020;

// The log's colour names as the labels' colours.
std::string WithColours(std::string text) {
  for (const auto& [name, hex] : {std::pair{"<color=White>", "<color=#FFFFFF>"}, std::pair{"<color=Green>", "<color=#50E070>"},
                                  std::pair{"<color=Red>", "<color=#FF5050>"}}) {
    const std::string from(name);
    // The search resumes where the replacement was written. A hex tag contains none of the
    // searched names, so it cannot match again and the loop ends: "<color=Red>x" becomes
    // "<color=#FF5050>x" and the scan moves on.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
      text.replace(at, from.size(), hex);
    }
  }
  return text;
}

engine::Ref<engine::Dropdown> MakeDropdown(engine::SceneObject& parent, const char* name, engine::Vector2 at) {
  engine::Ref<engine::Image> box = ViewBuilder::Picture(parent, name, at, DropdownSize, engine::Color::white());
  engine::Ref<engine::Dropdown> dropdown = box->sceneObject().AddComponent<engine::Dropdown>();
  // The caption is 24 units narrower than its box, 296 of 320, to keep the text off the edges.
  dropdown->captionText = ViewBuilder::Label(box->sceneObject(), "Caption", {}, {DropdownSize.x - 24, DropdownSize.y}, 30,
                                             ViewBuilder::InkColor);
  dropdown->captionText->alignment = engine::TextAnchor::MiddleLeft;
  return dropdown;
}

}  // namespace

void DebugEventLogView::OnStart() {
  DebugEventLogManager& log = DebugEventLogManager::Instance();
  // Both callbacks capture this, so their tokens are kept for OnDestroy to remove; a callback left
  // behind would run on a destroyed view.
  videoToken = log.VideoLogUpdateEvents.Add([this] { Refresh(); });
  interstitialToken = log.InterstitialLogUpdateEvents.Add([this] { Refresh(); });
  const auto bind = [this](const engine::Ref<UIButtonPro>& button, void (DebugEventLogView::*action)()) {
    if (button) {
      // Clearing first leaves the action as the button's sole handler, so one press cannot run it
      // twice. A reference that is not set is skipped.
      button->onClick.Clear();
      button->onClick.Add([this, action] { (this->*action)(); });
    }
  };
  bind(logButton, &DebugEventLogView::ShowWholeLog);
  bind(configButton, &DebugEventLogView::ShowConfig);
  bind(toggleTypeButton, &DebugEventLogView::ToggleType);
  bind(clearButton, &DebugEventLogView::Clear);
  bind(switchButton, &DebugEventLogView::ToggleLogSwitch);
  if (closeButton) {
    closeButton->onClick.Clear();
    closeButton->onClick.Add([] { DebugEventLogController::DismissDebugView(); });
  }
  if (statusDropdown) {
    statusDropdown->SetOptions(log.GetStatusList());
    statusDropdown->onValueChanged.Add([this](int) {
      // The manager filters by name, so the index passed in is ignored and the option's text is
      // stored instead.
      selectedStatus = statusDropdown->selectedText();
      Refresh();
    });
  }
  if (platformDropdown) {
    platformDropdown->SetOptions(log.GetPlatformList());
    platformDropdown->onValueChanged.Add([this](int) {
      selectedPlatform = platformDropdown->selectedText();
      Refresh();
    });
  }
  if (typeLabel) {
    typeLabel->text = "Type:" + adType;
  }
  // Lines logged before the overlay opened raise no new event, so the first text and the switch's
  // label are drawn here.
  ShowSwitch();
  Refresh();
}

void DebugEventLogView::OnDestroy() {
  DebugEventLogManager& log = DebugEventLogManager::Instance();
  log.VideoLogUpdateEvents.Remove(videoToken);
  log.InterstitialLogUpdateEvents.Remove(interstitialToken);
}

void DebugEventLogView::Refresh() {
  const DebugEventLogManager& log = DebugEventLogManager::Instance();
  Show(IsVideo() ? log.GetVideoLogs(selectedStatus, selectedPlatform)
                 : log.GetInterstitialLogs(selectedStatus, selectedPlatform));
}

void DebugEventLogView::ShowWholeLog() {
  const DebugEventLogManager& log = DebugEventLogManager::Instance();
  // The "all" key replaces both filters for this one call. The selected stage and network stay as
  // they are, so the next Refresh, even one caused by a new line, returns to the filtered text.
  const std::string all = DebugEventLogManager::kAllItemKey;
  Show(IsVideo() ? log.GetVideoLogs(all, all) : log.GetInterstitialLogs(all, all));
}

void DebugEventLogView::ShowConfig() {
  const DebugEventLogManager& log = DebugEventLogManager::Instance();
  if (content) {
    // With rich text off, anything in the configuration that looks like a tag is shown as written.
    // Show turns it on again for log lines.
    content->richText = false;
    content->text = IsVideo() ? log.GetVideoConfig() : log.GetInterstitialConfig();
    FitContent();
  }
}

void DebugEventLogView::ToggleType() {
  // IsVideo looks for "video" inside adType, so "inters" counts as the interstitial format. The
  // stage and network filters carry over to the other format.
  adType = IsVideo() ? "inters" : "video";
  if (typeLabel) {
    typeLabel->text = "Type:" + adType;
  }
  Refresh();
}

void DebugEventLogView::Clear() {
  DebugEventLogManager& log = DebugEventLogManager::Instance();
  if (IsVideo()) {
    log.ClearVideoLogs();
  } else {
    log.ClearIntersLogs();
  }
  Refresh();
}

void DebugEventLogView::ToggleLogSwitch() {
  if (DebugEventLogManager::isDebugLogEnabled()) {
    DebugEventLogManager::DisableDebugLog();
  } else {
    DebugEventLogManager::EnableDebugLog();
  }
  ShowSwitch();
}

void DebugEventLogView::ShowSwitch() {
  if (switchLabel) {
    // The label names what the next press will do, not the current state: it reads "Log off" while
    // the log is enabled.
    switchLabel->text = DebugEventLogManager::isDebugLogEnabled() ? "Log off" : "Log on";
  }
}

void DebugEventLogView::Show(const std::string& text) {
  if (content) {
    content->richText = true;
    content->text = WithColours(text);
    FitContent();
  }
}

void DebugEventLogView::FitContent() {
  // The height is measured from the text just assigned, so this must come after the assignment.
  // The callers have already checked content, which is used here without a test.
  engine::RectTransform::Of(content->sceneObject())->sizeDelta.y = content->preferredHeight();
}

void DebugEventLogView::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform::Of(root)->Stretch();
  engine::Ref<engine::Canvas> canvas = root.AddComponent<engine::Canvas>();
  canvas->sortingLayerName = LayerName;
  canvas->sortingOrder = SortingOrder;
  root.AddComponent<engine::Image>()->color = Backdrop;
  engine::Ref<DebugEventLogView> view = root.AddComponent<DebugEventLogView>();

  view->statusDropdown = MakeDropdown(root, "StatusDropdown", {-350, 860});
  view->platformDropdown = MakeDropdown(root, "PlatformDropdown", {0, 860});
  view->typeLabel = ViewBuilder::Label(root, "TypeLabel", {340, 860}, {300, 80}, 34, engine::Color::white());
  float x = -420;
  const auto button = [&](const char* name, const char* label, engine::Ref<UIButtonPro>& slot) {
    // Each button is placed at x, which then moves on by 190 + 20 = 210: the five land at -420,
    // -210, 0, 210 and 420. The order of the calls below is therefore the order on screen.
    slot = ViewBuilder::TextButton(root, name, {x, 760}, ButtonSize, ButtonColor, label);
    x += ButtonSize.x + 20;
  };
  button("LogButton", "Log", view->logButton);
  button("ConfigButton", "Config", view->configButton);
  button("ToggleTypeButton", "Type", view->toggleTypeButton);
  button("ClearButton", "Clear", view->clearButton);
  button("SwitchButton", "", view->switchButton);
  // The button's own text is kept as switchLabel so that ShowSwitch can rewrite it when the log is
  // turned on or off.
  view->switchLabel = view->switchButton->sceneObject().GetComponentInChildren<engine::Text>(true);
  view->switchLabel->fontSize = 34;
  view->closeButton = ViewBuilder::TextButton(root, "CloseButton", {470, 860}, {100, 80}, ViewBuilder::CloseColor, "X");

  engine::Ref<engine::SceneObject> area = ViewBuilder::Child(root, "Content", {0, -100}, {ContentWidth, 1600});
  area->AddComponent<engine::RectMask>();
  area->AddComponent<engine::HitArea>();
  // The height starts at 0 because FitContent sets it once there is text.
  engine::Ref<engine::Text> text = ViewBuilder::Label(*area, "Text", {}, {ContentWidth, 0}, 24, engine::Color::white());
  text->alignment = engine::TextAnchor::UpperLeft;
  engine::Ref<engine::RectTransform> textRect = engine::RectTransform::Of(text->sceneObject());
  // Anchors and pivot sit at the top centre, so a taller text grows downwards and its first line
  // stays at the top of the area.
  textRect->anchorMin = textRect->anchorMax = textRect->pivot = {0.5f, 1.0f};
  engine::Ref<engine::ScrollView> scroll = area->AddComponent<engine::ScrollView>();
  scroll->content = textRect;
  scroll->horizontal = false;
  view->content = text;
}

}  // namespace game
