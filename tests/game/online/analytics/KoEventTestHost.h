#pragma once

#include <functional>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/json/JsonRecord.h"
#include "game/online/analytics/KoEventChannelSenders.h"
#include "game/online/analytics/KoEventHost.h"

namespace game::KoEventSystem::testing {

// A device for the event system on a clean headless engine stepping 30 frames a second:
// the device clock starts at 2024-05-01 12:30:05.123 UTC and moves with the frames, the
// connection can be switched off, and the key-value store lives in a temporary file that
// outlives the trackers built on it (a relaunch).
struct FakeDevice {
  FakeDevice()
      : file(std::filesystem::temp_directory_path() /
             ("ko_event_test_" + std::to_string(::getpid()) + "_" + std::to_string(++Counter()) + ".json")),
        store(std::make_unique<engine::KeyValueStore>(file)) {
    engine::Application::ResetForTests();
    if (auto clock = std::dynamic_pointer_cast<engine::ManualClock>(engine::DeviceClock::Current())) {
      clock->Set(std::chrono::system_clock::time_point(std::chrono::milliseconds(1714566605123)));
    }
  }
  ~FakeDevice() {
    engine::Application::ResetForTests();
    std::filesystem::remove(file);
  }

  bool online = true;
  std::filesystem::path file;
  std::unique_ptr<engine::KeyValueStore> store;

  // Steps the frames of that many seconds.
  void Advance(double seconds) { engine::Application::RunFrames(static_cast<int>(std::lround(seconds * 30))); }
  // What a new process reads: the store as last flushed.
  void Relaunch() { store = std::make_unique<engine::KeyValueStore>(file); }

  KoEventHost Host() {
    KoEventHost host;
    host.isInternetReachable = [this] { return online; };
    host.store = store.get();
    return host;
  }

 private:
  static int& Counter() {
    static int counter = 0;
    return counter;
  }
};

// Keeps every batch handed to it; a test completes them when it wants.
class RecordingSender : public KoEventsSender {
 public:
  struct Sent {
    std::string json;
    std::function<void(bool)> done;
  };

  void SendEventsData(const std::string& json, std::function<void(bool)> resultHandler) override {
    if (autoReply) {
      sent.push_back({json, nullptr});
      resultHandler(*autoReply);
      return;
    }
    sent.push_back({json, std::move(resultHandler)});
  }
  // Answers the oldest batch not yet answered.
  void Complete(bool success) {
    for (auto& batch : sent) {
      if (batch.done) {
        auto done = std::move(batch.done);
        batch.done = nullptr;
        done(success);
        return;
      }
    }
  }

  std::vector<Sent> sent;
  std::optional<bool> autoReply;
};

inline engine::json::Json ParseJson(const std::string& text) {
  engine::json::Json json;
  EXPECT_TRUE(engine::json::Parse(text, json)) << text;
  return json;
}

struct RecordingSenders {
  std::shared_ptr<RecordingSender> monetization = std::make_shared<RecordingSender>();
  std::shared_ptr<RecordingSender> behavior = std::make_shared<RecordingSender>();
  std::shared_ptr<RecordingSender> adSDK = std::make_shared<RecordingSender>();

  KoEventChannelSenders Channels() const { return {monetization, behavior, adSDK}; }
  void AnswerAll(bool success) {
    monetization->autoReply = success;
    behavior->autoReply = success;
    adSDK->autoReply = success;
  }
};

}  // namespace game::KoEventSystem::testing
