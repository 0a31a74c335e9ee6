#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// The view templates of the UI framework: the interface root with its screen manager, the
// four screens (empty until their features fill them) and the loading view; and the toast
// dialog's, which the dialog table registers.
class UITemplates {
 public:
  static constexpr const char* UIRootPath = "Prefabs/UI/UIRoot";
  static constexpr const char* MapScreenPath = "Prefabs/Screens/MapScreen";
  static constexpr const char* CharacterScreenPath = "Prefabs/Screens/CharacterScreen";
  static constexpr const char* BusinessScreenPath = "Prefabs/Screens/BusinessScreen";
  static constexpr const char* StoreScreenPath = "Prefabs/Screens/StoreScreen";
  // The loading screen: its background, loading bar and the toast it keeps for sign-in errors.
  static constexpr const char* LoadingViewPath = "Prefabs/UI/LoadingView";
  // Sorting order of the dialog container's canvas: the floor of the dialog bands.
  static constexpr int DialogContainerOrder = 10;

  // Registers (again) every template above.
  static void Register();
  // The toast dialog's template.
  static void BuildToast(engine::SceneObject& root);
};

}  // namespace game
