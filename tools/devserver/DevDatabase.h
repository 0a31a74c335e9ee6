#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

// The stand-in's storage: one SQLite file, every statement prepared with bound values.
// Request handlers run on the server's worker threads, so each call takes the lock.
class DevDatabase {
 public:
  struct StoredUser {
    std::string userId;
    std::string deviceId;
    std::string record;  // the user's JSON
  };
  struct Score {
    std::string userId;
    std::string number;
    std::string unit;
    double value = 0;
    bool hasGotReward = false;
  };
  struct Feedback {
    std::string message;
    std::int64_t timestamp = 0;
  };

  DevDatabase() = default;
  ~DevDatabase();
  DevDatabase(const DevDatabase&) = delete;
  DevDatabase& operator=(const DevDatabase&) = delete;

  // Opens or creates the file and its tables; false with the reason otherwise.
  bool Open(const std::string& path, std::string& error);

  std::optional<StoredUser> FindUser(const std::string& userId);
  std::optional<StoredUser> FindUserByDevice(const std::string& deviceId);
  std::optional<StoredUser> FindUserBySns(const std::string& snsId);
  std::vector<StoredUser> UsersWithSns();
  void PutUser(const StoredUser& user, const std::string& snsId);

  std::optional<std::string> FindSave(const std::string& snsId);
  void PutSave(const std::string& snsId, const std::string& data);

  std::optional<std::string> FindGameData(const std::string& userId);
  void PutGameData(const std::string& userId, const std::string& data);

  void AddFeedback(const std::string& userId, const std::string& message, std::int64_t timestamp);
  std::vector<Feedback> FeedbackOf(const std::string& userId);
  void AddFeedbackReply(const std::string& userId, const std::string& message, std::int64_t timestamp);
  bool HasUnreadFeedbackReply(const std::string& userId);
  // Every reply to the user, all marked read.
  std::vector<Feedback> TakeFeedbackRepliesOf(const std::string& userId);

  std::optional<Score> FindScore(const std::string& eventId, const std::string& subEventId, const std::string& userId);
  void PutScore(const std::string& eventId, const std::string& subEventId, const Score& score);
  // Best first.
  std::vector<Score> Scores(const std::string& eventId, const std::string& subEventId);
  void MarkRewardTaken(const std::string& eventId, const std::string& subEventId, const std::string& userId);

  // False when the transaction was recorded before.
  bool AddPurchase(const std::string& transactionId, const std::string& userId, const std::string& productId,
                   bool checkOnly);

 private:
  class Statement;
  std::optional<StoredUser> FindUserWhere(const char* sql, const std::string& value);
  // The rows of a message and timestamp query by user; the caller holds the lock.
  std::vector<Feedback> FeedbackRows(const char* sql, const std::string& userId);

  sqlite3* db_ = nullptr;
  std::mutex mutex_;
};

}  // namespace devserver
