#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// The ad debug log's overlay: the lines of one format ("video" or "inters"), filtered by stage
// and network, refreshed as lines arrive; the whole log or the configuration on request; a
// clear, an on/off switch for the log, and a close.
class DebugEventLogView : public engine::Component {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Debug/DebugEventLogView";

  engine::Ref<engine::Dropdown> statusDropdown;
  engine::Ref<engine::Dropdown> platformDropdown;
  engine::Ref<engine::Text> content;
  engine::Ref<engine::Text> typeLabel;
  engine::Ref<engine::Text> switchLabel;
  engine::Ref<UIButtonPro> closeButton;
  engine::Ref<UIButtonPro> logButton;
  engine::Ref<UIButtonPro> configButton;
  engine::Ref<UIButtonPro> toggleTypeButton;
  engine::Ref<UIButtonPro> clearButton;
  engine::Ref<UIButtonPro> switchButton;

  const std::string& AdType() const { return adType; }
  void Refresh();
  void ShowWholeLog();
  void ShowConfig();
  void ToggleType();
  void Clear();
  // Turns the log off, or on again.
  void ToggleLogSwitch();

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool IsVideo() const { return adType.find("video") != std::string::npos; }
  void Show(const std::string& text);
  // The text as tall as its lines, for the scroll view.
  void FitContent();
  void ShowSwitch();

  std::string adType = "video";
  std::string selectedStatus = "all";
  std::string selectedPlatform = "all";
  engine::Event<>::Token videoToken = 0;
  engine::Event<>::Token interstitialToken = 0;
};

}  // namespace game
