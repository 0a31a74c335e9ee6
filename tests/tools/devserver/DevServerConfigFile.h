#pragma once

// A devserver configuration in a folder of its own: the devserver's own configuration and its
// remote configuration, each with a JSON merge patch applied.

#include <filesystem>
#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/storage/Files.h"

namespace tests {

inline std::string WriteDevServerConfig(const std::filesystem::path& folder, const engine::json::Json& remotePatch,
                                        const engine::json::Json& serverPatch = engine::json::Json::object()) {
  const std::string source = std::string(TYCOON_SOURCE_DIR) + "/tools/devserver/";
  engine::json::Json remote;
  engine::json::Parse(engine::Files::ReadAll(source + "remote_config.json").value_or(""), remote);
  remote.merge_patch(remotePatch);
  engine::Files::WriteAtomic(folder / "remote_config.json", engine::json::Dump(remote));
  engine::json::Json config;
  engine::json::Parse(engine::Files::ReadAll(source + "devserver_config.json").value_or(""), config);
  config["AppConfigFile"] = source + config.value("AppConfigFile", "");
  config["EventsFile"] = source + config.value("EventsFile", "");
  config["ProfilePictureFile"] = source + config.value("ProfilePictureFile", "");
  config["RemoteConfigFile"] = (folder / "remote_config.json").string();
  config.merge_patch(serverPatch);
  const auto path = folder / "devserver_config.json";
  engine::Files::WriteAtomic(path, engine::json::Dump(config));
  return path.string();
}

// The remote configuration asks for a minimum app version.
inline std::string WriteGatedDevServerConfig(const std::filesystem::path& folder, const std::string& minAppVersion) {
  return WriteDevServerConfig(
      folder, {{"misc_config", {{"app_upgrade_config", {{"enable", true}, {"min_app_version", minAppVersion}}}}}});
}

// The backend's debug switch is on: a build that allows debug tools logs every line, so a test
// can wait for the game's own progress lines.
inline std::string WriteDebugDevServerConfig(const std::filesystem::path& folder) {
  return WriteDevServerConfig(folder, {{"misc_config", {{"dev_config", {{"enable_debug_scene", true}}}}}});
}

}  // namespace tests
