// tycoon: boots the game from its loading scene and runs the frame loop.
//   --headless    no window, even where there is a display (drawing goes off-screen)
//   --screenshot F  writes the last frame's picture to the PNG file F at exit
//   --fast        fixed steps back to back, the device clock moving with them
//   --frames N    stop after N frames
//   --seconds S   stop after S seconds (of game time when fast)
//   --data-dir D  the persistent data folder
//   --assets-dir D  the folder holding Resources and StreamingAssets
//   --set Field=Value  replaces an app configuration setting for this run
//   --log FILE    mirrors the log into FILE
// At the end (limit reached, SIGINT or SIGTERM) the game pauses as it would in the background,
// which saves the player data, and the save is written; then the scenes are torn down before the
// process exits.

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimAssetLoaders.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioAssetLoaders.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/Renderer.h"
#include "engine/resources/AssetPaths.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UiSystem.h"
#include "game/app/AppConfig.h"
#include "game/app/GameManager.h"
#include "game/debug/ConsoleService.h"

namespace {

struct LaunchOptions {
  engine::ApplicationSettings settings;
  long long frames = 0;
  double seconds = 0.0;
  // Applied once every folder is known, since the first one reads the configuration asset.
  std::vector<std::string_view> configOverrides;
  bool headlessAsked = false;
  std::string screenshot;
};

extern "C" void RequestStop(int) { engine::Application::Quit(); }

// A number that does not parse leaves the option off, with a log line.
template <class T>
bool ParseNumber(std::string_view flag, const char* text, T& out) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || value < 0) {
    engine::Log::Warning(engine::Format("[Main] {0} takes a number not below 0, not \"{1}\"", flag, text));
    return false;
  }
  out = static_cast<T>(value);
  return true;
}

LaunchOptions ParseArguments(int argc, char** argv) {
  LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool hasValue = i + 1 < argc;
    if (argument == "--headless") {
      options.settings.headless = true;
      options.headlessAsked = true;
    } else if (argument == "--screenshot" && hasValue) {
      options.screenshot = argv[++i];
    } else if (argument == "--fast") {
      options.settings.fast = true;
    } else if (argument == "--frames" && hasValue) {
      ParseNumber(argument, argv[++i], options.frames);
    } else if (argument == "--seconds" && hasValue) {
      ParseNumber(argument, argv[++i], options.seconds);
    } else if (argument == "--data-dir" && hasValue) {
      engine::DataFolder::Set(argv[++i]);
    } else if (argument == "--assets-dir" && hasValue) {
      engine::AssetPaths::SetRoot(argv[++i]);
    } else if (argument == "--log" && hasValue) {
      if (!engine::Log::SetFile(argv[++i])) {
        engine::Log::Warning(engine::Format("[Main] cannot write the log to \"{0}\"", argv[i]));
      }
    } else if (argument == "--set" && hasValue) {
      options.configOverrides.push_back(argv[++i]);
    } else {
      engine::Log::Warning(engine::Format("[Main] ignoring the argument \"{0}\"", argument));
    }
  }
  return options;
}

void ApplyConfigOverrides(const std::vector<std::string_view>& overrides) {
  for (const std::string_view setting : overrides) {
    const auto equals = setting.find('=');
    if (equals == std::string_view::npos) {
      engine::Log::Warning(engine::Format("[Main] --set takes Field=Value, not \"{0}\"", setting));
      continue;
    }
    game::AppConfig::Override(setting.substr(0, equals), setting.substr(equals + 1));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const LaunchOptions options = ParseArguments(argc, argv);
  ApplyConfigOverrides(options.configOverrides);
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  engine::Application::Configure(options.settings);
  // A window where there is a display; the same drawing off-screen otherwise.
  engine::RenderSettings render;
  render.headless = options.headlessAsked;
  const std::unique_ptr<engine::Renderer> renderer = engine::UiSystem::Open(render);
  // Pictures, sounds and animator controllers load through the resource loaders.
  engine::RegisterRenderAssetLoaders();
  engine::RegisterAudioAssetLoaders();
  engine::RegisterAnimAssetLoaders();
  game::GameManager::RegisterScenes();
  engine::SceneManager::LoadScene(game::GameManager::LoadingSceneName);
  engine::Log::Info("[Main] tycoon started");
  engine::Application::Run(options.frames, options.seconds);
  // The clean stop: the pause-save and its write, then the key-value store.
  engine::Application::SetPaused(true);
  game::GameManager::Instance().FinishBackgroundWork();
  game::ConsoleService::FinishLog();
  if (!options.screenshot.empty() && renderer) {
    renderer->Screenshot(options.screenshot);
  }
  // The world goes down with its hooks, so every routine's frame is freed before the exit.
  engine::Application::Shutdown();
  engine::KeyValueStore::Default().Flush();
  engine::Log::Info(engine::Format("[Main] tycoon stopped after {0} frames", engine::Time::frameCount()));
  return 0;
}
