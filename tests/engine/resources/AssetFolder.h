#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/AssetPaths.h"
#include "tests/engine/storage/TempFolder.h"

// A throw-away assets root ("Resources" and "StreamingAssets" below it) made the current one
// for the test, with the error and warning lines logged meanwhile.
class AssetFolder {
 public:
  AssetFolder() {
    engine::AssetPaths::SetRoot(temp_.path());
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warning) {
        logged.emplace_back(line);
      }
    });
  }
  ~AssetFolder() {
    engine::Log::SetSink(nullptr);
    engine::AssetPaths::SetRoot({});
  }

  // Writes a file below the assets root.
  void Write(const std::string& relative, std::string_view content) const {
    const auto path = temp_.path() / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  std::filesystem::path Bundle(const std::string& name) const { return temp_.path() / "StreamingAssets" / name; }

  std::vector<std::string> logged;

 private:
  TempFolder temp_;
};
