#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine::testing {

// Every test starts and ends with a clean engine: no scenes, objects or routines, frame 0,
// fast headless stepping at 30 frames per second and a ManualClock. Log lines are captured.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::ResetForTests();
    Log::SetSink([this](LogLevel, std::string_view line) {
      std::lock_guard lock(logMutex_);
      logLines_.emplace_back(line);
    });
  }
  void TearDown() override {
    Application::ResetForTests();
    Log::SetSink(nullptr);
  }

  // Hook notes of Probe components; a member so that it outlives the objects torn down at the end.
  std::vector<std::string> journal;

  bool Logged(std::string_view fragment) {
    std::lock_guard lock(logMutex_);
    for (const auto& line : logLines_) {
      if (line.find(fragment) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

 private:
  std::mutex logMutex_;
  std::vector<std::string> logLines_;
};

// Writes "<name>.<Hook>" for every hook the engine calls on it.
class Probe : public Component {
 public:
  Probe(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

 protected:
  void OnCreate() override { Note("OnCreate"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnStart() override { Note("OnStart"); }
  void OnUpdate() override { Note("OnUpdate"); }
  void OnLateUpdate() override { Note("OnLateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)"); }

 private:
  void Note(const char* hook) { journal_.push_back(name_ + "." + hook); }

  std::vector<std::string>& journal_;
  std::string name_;
};

}  // namespace engine::testing
