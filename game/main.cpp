// tycoon: boots the game from its loading scene and runs the frame loop; `tycoon --help` lists
// the options (the table below). At the end (limit reached, SIGINT or SIGTERM) the game pauses as
// it would in the background, which saves the player data, and the save is written; then the
// scenes are torn down before the process exits.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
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
#include "game/core/AppConfig.h"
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

// A number not below 0; false when the text is not one.
template <class T>
bool ParseNumber(const char* text, T& out) {
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || value < 0) {
    return false;
  }
  out = static_cast<T>(value);
  return true;
}

// One command-line option: its name, the name of its value (none for a switch), what it does,
// and how it applies (false when the value does not fit).
struct Flag {
  const char* name;
  const char* value;
  const char* help;
  bool (*apply)(LaunchOptions& options, const char* value);
};

constexpr Flag Flags[] = {
    {"--headless", nullptr, "no window, even where there is a display (drawing goes off-screen)",
     [](LaunchOptions& o, const char*) { return o.settings.headless = o.headlessAsked = true; }},
    {"--fast", nullptr, "fixed steps back to back, the device clock moving with them",
     [](LaunchOptions& o, const char*) { return o.settings.fast = true; }},
    {"--frames", "N", "stop after N frames, with a clean save first",
     [](LaunchOptions& o, const char* v) { return ParseNumber(v, o.frames); }},
    {"--seconds", "S", "stop after S seconds (of game time when fast), with a clean save first",
     [](LaunchOptions& o, const char* v) { return ParseNumber(v, o.seconds); }},
    {"--screenshot", "FILE", "write the last frame's picture to the PNG file FILE at exit",
     [](LaunchOptions& o, const char* v) { return !(o.screenshot = v).empty(); }},
    {"--data-dir", "DIR", "the persistent data folder",
     [](LaunchOptions&, const char* v) { return engine::DataFolder::Set(v), true; }},
    {"--assets-dir", "DIR", "the folder holding Resources and StreamingAssets",
     [](LaunchOptions&, const char* v) { return engine::AssetPaths::SetRoot(v), true; }},
    {"--set", "Field=Value", "replace an app configuration setting for this run (repeatable)",
     [](LaunchOptions& o, const char* v) {
       o.configOverrides.push_back(v);
       return std::string_view(v).find('=') != std::string_view::npos;
     }},
    {"--log", "FILE", "mirror the log into FILE",
     [](LaunchOptions&, const char* v) {
       if (!engine::Log::SetFile(v)) {
         engine::Log::Warning(engine::Format("[Main] cannot write the log to \"{0}\"", v));
       }
       return true;
     }},
    {"--help", nullptr, "print this and exit", [](LaunchOptions&, const char*) { return true; }},
};

void PrintUsage(std::FILE* out) {
  std::fprintf(out, "usage: tycoon [option...]\n");
  for (const Flag& flag : Flags) {
    const std::string spelled = std::string(flag.name) + (flag.value ? std::string(" ") + flag.value : "");
    std::fprintf(out, "  %-20s %s\n", spelled.c_str(), flag.help);
  }
}

enum class Launch { Run, Help, Wrong };

// Fills the options from the command line; Wrong (with a line on standard error) for an unknown
// argument, a missing value or a value that does not fit.
Launch ParseArguments(int argc, char** argv, LaunchOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const Flag* flag = std::find_if(std::begin(Flags), std::end(Flags), [&](const Flag& f) { return argument == f.name; });
    if (flag == std::end(Flags)) {
      std::fprintf(stderr, "tycoon: unknown argument \"%s\"\n", argv[i]);
      return Launch::Wrong;
    }
    if (argument == "--help") {
      return Launch::Help;
    }
    if (flag->value && i + 1 >= argc) {
      std::fprintf(stderr, "tycoon: %s takes %s\n", flag->name, flag->value);
      return Launch::Wrong;
    }
    const char* value = flag->value ? argv[++i] : nullptr;
    if (!flag->apply(options, value)) {
      std::fprintf(stderr, "tycoon: %s takes %s, not \"%s\"\n", flag->name, flag->value, value);
      return Launch::Wrong;
    }
  }
  return Launch::Run;
}

void ApplyConfigOverrides(const std::vector<std::string_view>& overrides) {
  for (const std::string_view setting : overrides) {
    const auto equals = setting.find('=');  // there, or the command line was refused
    game::AppConfig::Override(setting.substr(0, equals), setting.substr(equals + 1));
  }
}

}  // namespace

int main(int argc, char** argv) {
  LaunchOptions options;
  switch (ParseArguments(argc, argv, options)) {
    case Launch::Help:
      PrintUsage(stdout);
      return 0;
    case Launch::Wrong:
      PrintUsage(stderr);
      return 2;
    case Launch::Run:
      break;
  }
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
