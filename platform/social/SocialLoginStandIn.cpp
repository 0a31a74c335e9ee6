/*
 * Simulates a social network login with one configured account and its friends. Initialize, LogIn
 * and FetchFriends queue their completions in due_, and Pump runs them from a frame hook in the
 * Input stage; LogOut takes effect at once. The account comes from SetAccount or from the settings
 * file that Initialize reads, and the access token is computed from it while logged in.
 */
#include "platform/social/SocialLoginStandIn.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "platform/social/SocialAccessToken.h"

namespace platform {

namespace {

struct FriendRecord {
  std::string id;
  std::string name;
  template <class V>
  void Fields(V& v) {
    // The quoted names are the keys in the settings file; renaming one breaks existing files.
    v("id", id);
    v("name", name);
  }
};

struct LoginSettings {
  bool accept = true;
  std::string social_id;
  std::string token_secret;
  std::vector<FriendRecord> friends;
  template <class V>
  void Fields(V& v) {
    v("accept", accept);
    v("social_id", social_id);
    v("token_secret", token_secret);
    v("friends", friends);
  }
};

}  // namespace

SocialLogin& SocialLogin::Instance() { return SocialLoginStandIn::Instance(); }

SocialLoginStandIn& SocialLoginStandIn::Instance() {
  static SocialLoginStandIn instance;
  // A static initialiser runs once, so repeated calls to Instance add a single hook. It follows
  // the object it pumps, which therefore exists before the hook can fire.
  static const bool hooked = [] {
    engine::Application::AddFrameHook(engine::FrameStage::Input, [] { instance.Pump(); });
    return true;
  }();
  (void)hooked;
  return instance;
}

void SocialLoginStandIn::Pump() {
  // Completions queued by a completion run at the next pump.
  std::deque<std::function<void()>> due;
  // Swapping the queue out lets completions push to due_ without invalidating this loop.
  due.swap(due_);
  for (auto& completion : due) {
    completion();
  }
}

void SocialLoginStandIn::Initialize(std::function<void()> onInitialized) {
  journal_.Write("Initialize");
  // Settings are read at the call, before the completion is queued, and again on every Initialize,
  // so edits to the file are picked up then.
  LoadSettings();
  due_.push_back([this, onInitialized = std::move(onInitialized)] {
    initialized_ = true;
    if (onInitialized) {
      onInitialized();
    }
  });
}

void SocialLoginStandIn::LogIn(const std::vector<std::string>& readPermissions, std::function<void(bool)> onDone) {
  std::string permissions;
  for (const std::string& permission : readPermissions) {
    // {"email", "friends"} becomes "email,friends"; the list is only journaled and does not affect
    // the result.
    permissions += (permissions.empty() ? "" : ",") + permission;
  }
  journal_.Write("LogIn permissions=" + permissions + (acceptsLogin_ ? " accepted" : " cancelled"));
  due_.push_back([this, onDone = std::move(onDone)] {
    // Decided when the completion runs, while the journal line shows the setting at the call. A
    // refused login also ends a session that was open.
    loggedIn_ = acceptsLogin_;
    if (onDone) {
      onDone(loggedIn_);
    }
  });
}

void SocialLoginStandIn::LogOut() {
  journal_.Write("LogOut");
  loggedIn_ = false;
}

std::optional<std::string> SocialLoginStandIn::CurrentAccessToken() const {
  if (!loggedIn_) {
    return std::nullopt;
  }
  // Computed on each call, so a change of account or secret shows in the next token.
  return MakeSocialAccessToken(socialId_, tokenSecret_);
}

void SocialLoginStandIn::FetchFriends(std::function<void(const std::vector<Friend>&, const std::string&)> onDone) {
  // The names and ids are the player's friends' own: only how many goes into the journal.
  journal_.Write("FetchFriends count=" + std::to_string(friends_.size()));
  due_.push_back([this, onDone = std::move(onDone)] {
    if (onDone) {
      // The login state is checked at delivery: a logout after the call yields an empty list and
      // "not logged in".
      onDone(loggedIn_ ? friends_ : std::vector<Friend>{}, loggedIn_ ? friendsError_ : "not logged in");
    }
  });
}

void SocialLoginStandIn::SetAccount(std::string socialId, std::string tokenSecret) {
  socialId_ = std::move(socialId);
  tokenSecret_ = std::move(tokenSecret);
}

bool SocialLoginStandIn::LoadSettings() {
  const auto text = engine::Files::ReadAll(engine::DataFolder::File("social_login.json"));
  if (!text) {
    // Having no file is normal and counts as success; the current account stays.
    return true;
  }
  // Parsing fills a local record first, so a malformed file leaves the members untouched.
  LoginSettings settings;
  if (!engine::json::FromText(*text, settings)) {
    engine::Log::Warning("【StandIn】:social_login.json is not a login setting; the defaults stay");
    return false;
  }
  acceptsLogin_ = settings.accept;
  // An empty id or secret keeps the current one, whereas the friends list below is replaced even
  // by an empty one.
  if (!settings.social_id.empty()) {
    socialId_ = settings.social_id;
  }
  if (!settings.token_secret.empty()) {
    tokenSecret_ = settings.token_secret;
  }
  friends_.clear();
  for (const FriendRecord& record : settings.friends) {
    friends_.push_back({record.id, record.name});
  }
  return true;
}

// Drops queued completions without running them, so their callbacks are not called. The frame hook
// stays installed.
void SocialLoginStandIn::Reset() {
  initialized_ = loggedIn_ = false;
  acceptsLogin_ = true;
  socialId_ = "10001";
  tokenSecret_ = "dev-social-secret";
  friends_.clear();
  friendsError_.clear();
  due_.clear();
  journal_.Clear();
}

}  // namespace platform
