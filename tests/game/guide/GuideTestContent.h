#pragma once

// A copy of the shipped asset root whose guide folders a test writes itself: every other asset
// is the shipped one, linked.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/resources/AssetPaths.h"

namespace game::testing {

class GuideTestContent {
 public:
  // Each its own folder: the resources are cached by path while the root stays.
  GuideTestContent()
      : root_(std::filesystem::temp_directory_path() /
              ("guide_content_" + std::to_string(::getpid()) + "_" + std::to_string(NextIndex()))) {
    namespace fs = std::filesystem;
    shipped_ = engine::AssetPaths::Root();
    fs::remove_all(root_);
    fs::create_directories(root_ / "Resources/GameData/GuideConfig");
    fs::create_directory_symlink(shipped_ / "StreamingAssets", root_ / "StreamingAssets");
    for (const auto& entry : fs::directory_iterator(shipped_ / "Resources")) {
      if (entry.path().filename() != "GameData") {
        fs::create_symlink(entry.path(), root_ / "Resources" / entry.path().filename());
      }
    }
    for (const auto& entry : fs::directory_iterator(shipped_ / "Resources/GameData")) {
      if (entry.path().filename() != "GuideConfig") {
        fs::create_symlink(entry.path(), root_ / "Resources/GameData" / entry.path().filename());
      }
    }
    engine::AssetPaths::SetRoot(root_);
  }
  ~GuideTestContent() {
    engine::AssetPaths::SetRoot({});
    std::filesystem::remove_all(root_);
  }
  GuideTestContent(const GuideTestContent&) = delete;
  GuideTestContent& operator=(const GuideTestContent&) = delete;

  // Writes a graph file into "GameData/GuideConfig/<folder>/".
  void Write(const std::string& folder, const std::string& name, const std::string& json) const {
    const std::filesystem::path path = root_ / "Resources/GameData/GuideConfig" / folder;
    std::filesystem::create_directories(path);
    std::ofstream(path / (name + ".json")) << json;
  }

 private:
  static int NextIndex() {
    static int index = 0;
    return ++index;
  }

  std::filesystem::path root_;
  std::filesystem::path shipped_;
};

// A one-step guide that waits for a tap on its bubble, started by the close of a dialog.
inline std::string BubbleGuide(int id, int closedDialogId, const std::string& conditions = "[]") {
  return R"({"_guideId": )" + std::to_string(id) + R"(, "_originGuideNode": "a", "steps": [{"id": "a", "kind": "GuideBubbleNode",
      "_bubbleContext": "guide )" + std::to_string(id) + R"(",
      "_guideTriggers": [{"kind": "GuideTriggerDialogClose", "_dialogId": )" + std::to_string(closedDialogId) + R"(}],
      "_guideConditions": )" + conditions + "}]}";
}

}  // namespace game::testing
