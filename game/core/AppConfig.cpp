/*
 * Keeps one copy of the configuration that reads and overrides share, so a value set by Override
 * shows in later reads through Model.
 */
#include "game/core/AppConfig.h"

#include <memory>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace game {
namespace {

AppConfigModel& Loaded() {
  // The initializer runs once, at the first call. The model is a copy, so Override changes it and
  // not the loaded asset.
  static AppConfigModel model = [] {
    const auto asset = engine::Resources::Load<AppConfigModel>(AppConfig::kResourcePath);
    if (!asset) {
      engine::Log::Error("[AppConfig] no app configuration; every setting is empty");
      return AppConfigModel{};
    }
    return *asset;
  }();
  return model;
}

// Sets the one text member listed under a name.
struct FieldSetter {
  std::string_view field;
  std::string_view value;
  bool found = false;

  template <class T>
  void operator()(const char* key, T& member) {
    // Members of other types are skipped at compile time, so naming one leaves found false.
    if constexpr (std::is_same_v<T, std::string>) {
      if (key == field) {
        member = value;
        found = true;
      }
    }
  }
};

}  // namespace

const AppConfigModel& AppConfig::Model() { return Loaded(); }

bool AppConfig::Override(std::string_view field, std::string_view value) {
  FieldSetter setter{field, value};
  Loaded().Fields(setter);
  if (!setter.found) {
    engine::Log::Error("[AppConfig] no text setting named \"" + std::string(field) + "\"");
  }
  return setter.found;
}

}  // namespace game
