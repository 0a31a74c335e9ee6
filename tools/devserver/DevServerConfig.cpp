/*
 * Builds the server's settings from a main JSON file and the files it names. The main file is read
 * first because it holds the paths of the app configuration, the remote configuration, the events
 * and the optional picture. Signing values and the analytics key come from the app configuration,
 * the rest from the main file. The first failure stops the load with a reason in error.
 */
#include "DevServerConfig.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "game/core/AppConfigModel.h"

namespace devserver {
namespace {

// A new setting needs a member here, a line in Fields and a copy in Load.
struct ConfigFile {
  std::string AppConfigFile;
  std::string RemoteConfigFile;
  std::string EventsFile;
  std::string SocialTokenSecret;
  std::size_t SignInBodyLimit = 0;
  std::size_t EventsBodyLimit = 0;
  std::size_t SaveBodyLimit = 0;
  std::size_t RequestBodyLimit = 0;
  std::size_t AnalyticsBatchesPerChannel = 0;
  std::string FeedbackReply;
  std::string ProfilePictureFile;
  template <class V>
  void Fields(V& v) {
    v("AppConfigFile", AppConfigFile);
    v("RemoteConfigFile", RemoteConfigFile);
    v("EventsFile", EventsFile);
    v("SocialTokenSecret", SocialTokenSecret);
    v("SignInBodyLimit", SignInBodyLimit);
    v("EventsBodyLimit", EventsBodyLimit);
    v("SaveBodyLimit", SaveBodyLimit);
    v("RequestBodyLimit", RequestBodyLimit);
    v("AnalyticsBatchesPerChannel", AnalyticsBatchesPerChannel);
    v("FeedbackReply", FeedbackReply);
    v("ProfilePictureFile", ProfilePictureFile);
  }
};

// Sets error only on failure, which lets Load tell an unreadable file from one whose fields don't
// fit.
bool ReadJson(const std::filesystem::path& path, engine::json::Json& out, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot read " + path.string();
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  if (!engine::json::Parse(text.str(), out)) {
    error = "not JSON: " + path.string();
    return false;
  }
  return true;
}

}  // namespace

bool DevServerConfig::Load(const std::string& path, DevServerConfig& config, std::string& error) {
  // Relative names resolve against the main file's folder, not the working directory:
  // "conf/dev.json" naming "app.json" opens "conf/app.json".
  const std::filesystem::path base = std::filesystem::path(path).parent_path();
  engine::json::Json json;
  ConfigFile file;
  // ConfigFile's limits start at 0, so they are seeded with the caller's values before the read
  // can replace them.
  file.SignInBodyLimit = config.signInBodyLimit;
  file.EventsBodyLimit = config.eventsBodyLimit;
  file.SaveBodyLimit = config.saveBodyLimit;
  file.RequestBodyLimit = config.requestBodyLimit;
  file.AnalyticsBatchesPerChannel = config.analyticsBatchesPerChannel;
  if (!ReadJson(path, json, error) || !engine::json::Read(json, file)) {
    // An empty error means the JSON parsed but the record read failed. The caller must pass error
    // in empty, or its old text is reported instead.
    error = error.empty() ? "bad devserver configuration: " + path : error;
    return false;
  }
  engine::json::Json appJson;
  game::AppConfigModel app;
  if (!ReadJson(base / file.AppConfigFile, appJson, error) || !engine::json::Read(appJson, app)) {
    error = error.empty() ? "bad app configuration: " + file.AppConfigFile : error;
    return false;
  }
  // Both parse straight into config, so a false return can leave it partly filled.
  if (!ReadJson(base / file.RemoteConfigFile, config.remoteConfig, error) ||
      !ReadJson(base / file.EventsFile, config.events, error)) {
    return false;
  }
  config.signingSalt = app.SigningSalt;
  config.purchaseSecPrefix = app.PurchaseSecPrefix;
  config.appName = app.AppName;
  config.socialTokenSecret = file.SocialTokenSecret;
  config.feedbackReply = file.FeedbackReply;
  // With no picture named, profilePicture keeps what it held.
  if (!file.ProfilePictureFile.empty()) {
    std::ifstream picture(base / file.ProfilePictureFile, std::ios::binary);
    if (!picture) {
      error = "cannot read " + file.ProfilePictureFile;
      return false;
    }
    config.profilePicture.assign(std::istreambuf_iterator<char>(picture), std::istreambuf_iterator<char>());
  }
  config.analyticsKey = app.KoEventKey;
  config.signInBodyLimit = file.SignInBodyLimit;
  config.eventsBodyLimit = file.EventsBodyLimit;
  config.saveBodyLimit = file.SaveBodyLimit;
  config.requestBodyLimit = file.RequestBodyLimit;
  config.analyticsBatchesPerChannel = file.AnalyticsBatchesPerChannel;
  return true;
}

std::size_t DevServerConfig::LargestBodyLimit() const {
  // With the default limits this is saveBodyLimit, 4 * 1024 * 1024 bytes.
  return std::max({signInBodyLimit, eventsBodyLimit, saveBodyLimit, requestBodyLimit});
}

}  // namespace devserver
