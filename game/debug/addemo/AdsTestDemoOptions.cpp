/*
 * Builds the ad demo's options panel and keeps its two status lines in step with
 * TestDemoDebugOptionManager, which holds the choices. A click changes the manager first and then
 * calls Refresh(), which reads both lists back, so the labels show the manager's state rather than
 * a copy kept here.
 */
#include "game/debug/addemo/AdsTestDemoOptions.h"

#include "game/debug/addemo/TestDemoDebugOptionManager.h"
#include "game/ui/UIButtonPro.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

constexpr engine::Vector2 ToggleSize{300, 90};
constexpr float ToggleGap = 20;
constexpr engine::Color ToggleColor{0.25f, 0.45f, 0.75f, 1.0f};

}  // namespace

void AdsTestDemoOptions::TogglePlatform(const std::string& key) {
  TestDemoDebugOptionManager::Instance().togglePlatform(key);
  Refresh();
}

void AdsTestDemoOptions::ToggleVideo() {
  TestDemoDebugOptionManager::Instance().toggleVideo();
  Refresh();
}

void AdsTestDemoOptions::ToggleInterstitial() {
  TestDemoDebugOptionManager::Instance().toggleInterstitial();
  Refresh();
}

void AdsTestDemoOptions::Refresh() {
  const TestDemoDebugOptionManager& options = TestDemoDebugOptionManager::Instance();
  // Build() adds the component before it sets the labels, so either may still be empty here.
  if (platformStatus) {
    platformStatus->text = "Platforms: " + options.availablePlatformsString();
  }
  if (typeStatus) {
    typeStatus->text = "Types: " + options.availableTypesString();
  }
}

void AdsTestDemoOptions::Build(engine::SceneObject& parent) {
  engine::Ref<engine::SceneObject> panel = ViewBuilder::Child(parent, "AdsTestDemoOptions", {0, -300}, {1000, 900});
  engine::Ref<AdsTestDemoOptions> options = panel->AddComponent<AdsTestDemoOptions>();
  options->platformStatus = ViewBuilder::Label(*panel, "PlatformStatus", {0, 400}, {980, 60}, 32, engine::Color::white());
  options->typeStatus = ViewBuilder::Label(*panel, "TypeStatus", {0, 330}, {980, 60}, 32, engine::Color::white());
  // Three toggles a row: the networks, then the two formats.
  int index = 0;
  const auto toggle = [&](const std::string& name, const char* label) {
    // The remainder picks the column and the whole-number division the row: index 0 sits at x
    // -320, y 220, and index 4 at x 0, y 110.
    const engine::Vector2 at{(index % 3 - 1) * (ToggleSize.x + ToggleGap), 220 - (index / 3) * (ToggleSize.y + ToggleGap)};
    ++index;
    return ViewBuilder::TextButton(*panel, name, at, ToggleSize, ToggleColor, label);
  };
  for (const char* key : TestDemoDebugOptionManager::PlatformKeys) {
    // The handler runs after Build() has returned, so it holds its own Ref and tests it first. The
    // key is captured as a pointer, so its text must outlive the button.
    toggle(std::string("Toggle_") + key, key)->onClick.Add([options, key] {
      if (options) {
        options->TogglePlatform(key);
      }
    });
  }
  // The index carries on from the networks, so the formats take the next free places, even in a
  // half-filled row.
  toggle("Toggle_video", TestDemoDebugOptionManager::VideoType)->onClick.Add([options] {
    if (options) {
      options->ToggleVideo();
    }
  });
  toggle("Toggle_interstitial", TestDemoDebugOptionManager::IntersAdsType)->onClick.Add([options] {
    if (options) {
      options->ToggleInterstitial();
    }
  });
}

}  // namespace game
