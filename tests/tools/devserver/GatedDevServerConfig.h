#pragma once

// A devserver configuration in a folder of its own whose remote configuration asks for a
// minimum app version; the rest is the devserver's own configuration.

#include <filesystem>
#include <string>

#include "engine/json/JsonRecord.h"
#include "engine/storage/Files.h"

namespace tests {

inline std::string WriteGatedDevServerConfig(const std::filesystem::path& folder, const std::string& minAppVersion) {
  const std::string source = std::string(TYCOON_SOURCE_DIR) + "/tools/devserver/";
  engine::json::Json remote;
  engine::json::Parse(engine::Files::ReadAll(source + "remote_config.json").value_or(""), remote);
  remote["misc_config"]["app_upgrade_config"] = {{"enable", true}, {"min_app_version", minAppVersion}};
  engine::Files::WriteAtomic(folder / "remote_config.json", engine::json::Dump(remote));
  engine::json::Json config;
  engine::json::Parse(engine::Files::ReadAll(source + "devserver_config.json").value_or(""), config);
  config["AppConfigFile"] = source + config.value("AppConfigFile", "");
  config["EventsFile"] = source + config.value("EventsFile", "");
  config["ProfilePictureFile"] = source + config.value("ProfilePictureFile", "");
  config["RemoteConfigFile"] = (folder / "remote_config.json").string();
  const auto path = folder / "devserver_config.json";
  engine::Files::WriteAtomic(path, engine::json::Dump(config));
  return path.string();
}

}  // namespace tests
