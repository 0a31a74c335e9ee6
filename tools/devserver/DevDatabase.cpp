/*
 * Stores the devserver's users, saves, game data, feedback, scores and purchases in one SQLite
 * file. Open has to succeed first, as it makes the connection and the tables that the other
 * methods use. Those methods share the one connection and run one at a time under mutex_, each
 * preparing its SQL afresh in a Statement. The lock is declared before the Statement, so the
 * statement is finalized while the lock is still held. Writes are mostly upserts, which keep a
 * row's rowid, and some reads rely on that for their order.
 */
#include "DevDatabase.h"

namespace devserver {

// One prepared statement; values are bound, never spliced into the SQL text.
class DevDatabase::Statement {
 public:
  // On an SQL error SQLite leaves statement_ null; Step and Run then return false, so a lookup
  // ends as not found. Finalizing null does nothing.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  // A copy would finalize the same sqlite3_stmt twice.
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, while the columns read by Text, Int and Real count from 0. Returns
  // the statement so that binds can be chained up to Run.
  Statement& Bind(int index, const std::string& value) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the string need not live until the
    // statement is stepped. The explicit length keeps zero bytes inside the value.
    sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
  }
  Statement& Bind(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
    return *this;
  }
  // True while a row is there.
  bool Step() { return statement_ && sqlite3_step(statement_) == SQLITE_ROW; }
  // True when the statement ran to its end.
  bool Run() { return statement_ && sqlite3_step(statement_) == SQLITE_DONE; }
  // Valid only after Step returned true. A NULL column reads as an empty string.
  std::string Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    // The byte count is asked for after the text, when it is the length of that same UTF-8 form,
    // so zero bytes within the text survive.
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_, column)) : "";
  }
  std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
  double Real(int column) const { return sqlite3_column_double(statement_, column); }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

DevDatabase::~DevDatabase() {
  // Open can fail and still leave a handle in db_, which is closed here as well.
  if (db_) {
    sqlite3_close(db_);
  }
}

// Call once, before any other method and before other threads use the object, as it takes no lock.
// On false, error holds the reason.
bool DevDatabase::Open(const std::string& path, std::string& error) {
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
    error = "cannot open " + path + ": " + sqlite3_errmsg(db_);
    return false;
  }
  // Waits up to 2000 ms for a lock held by another connection before a statement fails as busy.
  // Set before the schema runs, so that it covers those statements too.
  sqlite3_busy_timeout(db_, 2000);
  // Write-ahead logging without a sync per statement: a killed server loses nothing, and a
  // sign-in does not wait for the disk.
  const char* schema =
      "PRAGMA journal_mode = WAL;"
      "PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS users (user_id TEXT PRIMARY KEY, device_id TEXT NOT NULL, sns_id TEXT NOT NULL,"
      " record TEXT NOT NULL);"
      "CREATE INDEX IF NOT EXISTS users_by_device ON users(device_id);"
      "CREATE INDEX IF NOT EXISTS users_by_sns ON users(sns_id);"
      "CREATE TABLE IF NOT EXISTS saves (sns_id TEXT PRIMARY KEY, data TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS game_data (user_id TEXT PRIMARY KEY, data TEXT NOT NULL);"
      "CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,"
      " message TEXT NOT NULL, timestamp INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS feedback_replies (id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,"
      " message TEXT NOT NULL, timestamp INTEGER NOT NULL, unread INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS scores (event_id TEXT NOT NULL, sub_event_id TEXT NOT NULL, user_id TEXT NOT NULL,"
      " number TEXT NOT NULL, unit TEXT NOT NULL, value REAL NOT NULL, has_got_reward INTEGER NOT NULL,"
      " PRIMARY KEY (event_id, sub_event_id, user_id));"
      "CREATE TABLE IF NOT EXISTS purchases (transaction_id TEXT PRIMARY KEY, user_id TEXT NOT NULL,"
      " product_id TEXT NOT NULL, check_only INTEGER NOT NULL);";
  // The tables and indexes are created only if absent, so opening an existing file keeps its rows.
  // SQLite allocates the message, hence the copy into error before sqlite3_free.
  char* message = nullptr;
  if (sqlite3_exec(db_, schema, nullptr, nullptr, &message) != SQLITE_OK) {
    error = std::string("cannot create the tables: ") + (message ? message : "");
    sqlite3_free(message);
    return false;
  }
  return true;
}

// The SQL must have one parameter and select user_id, device_id and record in that order, as the
// columns are read by position. It takes the lock itself, so call it without holding mutex_.
std::optional<DevDatabase::StoredUser> DevDatabase::FindUserWhere(const char* sql, const std::string& value) {
  std::lock_guard lock(mutex_);
  Statement query(db_, sql);
  query.Bind(1, value);
  if (!query.Step()) {
    return std::nullopt;
  }
  return StoredUser{query.Text(0), query.Text(1), query.Text(2)};
}

std::optional<DevDatabase::StoredUser> DevDatabase::FindUser(const std::string& userId) {
  return FindUserWhere("SELECT user_id, device_id, record FROM users WHERE user_id = ?", userId);
}

std::optional<DevDatabase::StoredUser> DevDatabase::FindUserByDevice(const std::string& deviceId) {
  // Several users can share a device; the one inserted first wins. Later updates by PutUser do not
  // change that, since an upsert keeps the rowid.
  return FindUserWhere("SELECT user_id, device_id, record FROM users WHERE device_id = ? ORDER BY rowid LIMIT 1",
                       deviceId);
}

std::optional<DevDatabase::StoredUser> DevDatabase::FindUserBySns(const std::string& snsId) {
  // A user with no linked account is stored with an empty sns_id, so searching for an empty one
  // would return some unrelated user.
  if (snsId.empty()) {
    return std::nullopt;
  }
  return FindUserWhere("SELECT user_id, device_id, record FROM users WHERE sns_id = ? LIMIT 1", snsId);
}

std::vector<DevDatabase::StoredUser> DevDatabase::UsersWithSns() {
  std::lock_guard lock(mutex_);
  Statement query(db_, "SELECT user_id, device_id, record FROM users WHERE sns_id <> '' ORDER BY rowid");
  std::vector<StoredUser> users;
  while (query.Step()) {
    users.push_back({query.Text(0), query.Text(1), query.Text(2)});
  }
  return users;
}

// Inserts the user or overwrites all but the id. StoredUser does not carry the sns id, so the
// caller must pass it on each call: an empty one unlinks the user from FindUserBySns and
// UsersWithSns.
void DevDatabase::PutUser(const StoredUser& user, const std::string& snsId) {
  std::lock_guard lock(mutex_);
  Statement upsert(db_,
                   "INSERT INTO users (user_id, device_id, sns_id, record) VALUES (?, ?, ?, ?)"
                   " ON CONFLICT(user_id) DO UPDATE SET device_id = excluded.device_id, sns_id = excluded.sns_id,"
                   " record = excluded.record");
  upsert.Bind(1, user.userId).Bind(2, user.deviceId).Bind(3, snsId).Bind(4, user.record).Run();
}

std::optional<std::string> DevDatabase::FindSave(const std::string& snsId) {
  std::lock_guard lock(mutex_);
  Statement query(db_, "SELECT data FROM saves WHERE sns_id = ?");
  query.Bind(1, snsId);
  // A save that holds an empty text is still returned as a value; nullopt means that there is no
  // row.
  return query.Step() ? std::optional<std::string>(query.Text(0)) : std::nullopt;
}

void DevDatabase::PutSave(const std::string& snsId, const std::string& data) {
  std::lock_guard lock(mutex_);
  Statement upsert(db_, "INSERT INTO saves (sns_id, data) VALUES (?, ?) ON CONFLICT(sns_id) DO UPDATE SET data = excluded.data");
  upsert.Bind(1, snsId).Bind(2, data).Run();
}

std::optional<std::string> DevDatabase::FindGameData(const std::string& userId) {
  std::lock_guard lock(mutex_);
  Statement query(db_, "SELECT data FROM game_data WHERE user_id = ?");
  query.Bind(1, userId);
  return query.Step() ? std::optional<std::string>(query.Text(0)) : std::nullopt;
}

void DevDatabase::PutGameData(const std::string& userId, const std::string& data) {
  std::lock_guard lock(mutex_);
  // One row per user: new data replaces the old as a whole, with no merging.
  Statement upsert(db_,
                   "INSERT INTO game_data (user_id, data) VALUES (?, ?) ON CONFLICT(user_id) DO UPDATE SET data = excluded.data");
  upsert.Bind(1, userId).Bind(2, data).Run();
}

void DevDatabase::AddFeedback(const std::string& userId, const std::string& message, std::int64_t timestamp) {
  std::lock_guard lock(mutex_);
  Statement insert(db_, "INSERT INTO feedback (user_id, message, timestamp) VALUES (?, ?, ?)");
  insert.Bind(1, userId).Bind(2, message).Bind(3, timestamp).Run();
}

std::vector<DevDatabase::Feedback> DevDatabase::FeedbackOf(const std::string& userId) {
  std::lock_guard lock(mutex_);
  return FeedbackRows("SELECT message, timestamp FROM feedback WHERE user_id = ? ORDER BY id", userId);
}

// Takes no lock because its callers already hold mutex_. The SQL must have one parameter, the
// user, and select message and timestamp in that order.
std::vector<DevDatabase::Feedback> DevDatabase::FeedbackRows(const char* sql, const std::string& userId) {
  Statement query(db_, sql);
  query.Bind(1, userId);
  std::vector<Feedback> records;
  while (query.Step()) {
    records.push_back({query.Text(0), query.Int(1)});
  }
  return records;
}

void DevDatabase::AddFeedbackReply(const std::string& userId, const std::string& message, std::int64_t timestamp) {
  std::lock_guard lock(mutex_);
  // A reply's timestamp is its identity on the client: two replies of a user never share one.
  Statement insert(db_,
                   "INSERT INTO feedback_replies (user_id, message, timestamp, unread) VALUES (?, ?, MAX(?, COALESCE("
                   "(SELECT MAX(timestamp) + 1 FROM feedback_replies WHERE user_id = ?), 0)), 1)");
  // The stored time is the larger of the given one and the user's latest plus 1: after a reply at
  // 100, a new one at 100 or 90 is stored as 101, and one at 200 stays 200. The user is bound
  // twice, for the row and for the subquery.
  insert.Bind(1, userId).Bind(2, message).Bind(3, timestamp).Bind(4, userId).Run();
}

bool DevDatabase::HasUnreadFeedbackReply(const std::string& userId) {
  std::lock_guard lock(mutex_);
  Statement query(db_, "SELECT 1 FROM feedback_replies WHERE user_id = ? AND unread = 1 LIMIT 1");
  query.Bind(1, userId);
  return query.Step();
}

// Returns all of the user's replies, those read before included, and marks them read. Both steps
// run under one lock; otherwise a reply added between them would be marked read without having
// been returned.
std::vector<DevDatabase::Feedback> DevDatabase::TakeFeedbackRepliesOf(const std::string& userId) {
  std::lock_guard lock(mutex_);
  std::vector<Feedback> records =
      FeedbackRows("SELECT message, timestamp FROM feedback_replies WHERE user_id = ? ORDER BY id", userId);
  Statement read(db_, "UPDATE feedback_replies SET unread = 0 WHERE user_id = ?");
  read.Bind(1, userId).Run();
  return records;
}

std::optional<DevDatabase::Score> DevDatabase::FindScore(const std::string& eventId, const std::string& subEventId,
                                                         const std::string& userId) {
  std::lock_guard lock(mutex_);
  Statement query(db_,
                  "SELECT user_id, number, unit, value, has_got_reward FROM scores"
                  " WHERE event_id = ? AND sub_event_id = ? AND user_id = ?");
  query.Bind(1, eventId).Bind(2, subEventId).Bind(3, userId);
  if (!query.Step()) {
    return std::nullopt;
  }
  return Score{query.Text(0), query.Text(1), query.Text(2), query.Real(3), query.Int(4) != 0};
}

// On a conflict has_got_reward is left out of the update, so a better score sent later cannot
// reopen a reward already taken. The flag in score counts only when the row is first inserted.
void DevDatabase::PutScore(const std::string& eventId, const std::string& subEventId, const Score& score) {
  std::lock_guard lock(mutex_);
  Statement upsert(db_,
                   "INSERT INTO scores (event_id, sub_event_id, user_id, number, unit, value, has_got_reward)"
                   " VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT(event_id, sub_event_id, user_id) DO UPDATE SET"
                   " number = excluded.number, unit = excluded.unit, value = excluded.value");
  // The flag is cast because a bare bool converts equally well to the integer and the double
  // overload of Bind, and the call would be ambiguous.
  upsert.Bind(1, eventId)
      .Bind(2, subEventId)
      .Bind(3, score.userId)
      .Bind(4, score.number)
      .Bind(5, score.unit)
      .Bind(6, score.value)
      .Bind(7, static_cast<std::int64_t>(score.hasGotReward))
      .Run();
}

std::vector<DevDatabase::Score> DevDatabase::Scores(const std::string& eventId, const std::string& subEventId) {
  std::lock_guard lock(mutex_);
  // Highest value first. Equal values go by rowid, so whoever entered the event first stays ahead,
  // even after updating the score.
  Statement query(db_,
                  "SELECT user_id, number, unit, value, has_got_reward FROM scores"
                  " WHERE event_id = ? AND sub_event_id = ? ORDER BY value DESC, rowid");
  query.Bind(1, eventId).Bind(2, subEventId);
  std::vector<Score> scores;
  while (query.Step()) {
    scores.push_back({query.Text(0), query.Text(1), query.Text(2), query.Real(3), query.Int(4) != 0});
  }
  return scores;
}

// Changes nothing when the user has no score in this event.
void DevDatabase::MarkRewardTaken(const std::string& eventId, const std::string& subEventId, const std::string& userId) {
  std::lock_guard lock(mutex_);
  Statement update(db_,
                   "UPDATE scores SET has_got_reward = 1 WHERE event_id = ? AND sub_event_id = ? AND user_id = ?");
  update.Bind(1, eventId).Bind(2, subEventId).Bind(3, userId).Run();
}

// True when the transaction is new. A repeated transaction id is ignored and returns false, and
// the first row keeps its user, product and check_only.
bool DevDatabase::AddPurchase(const std::string& transactionId, const std::string& userId,
                              const std::string& productId, bool checkOnly) {
  std::lock_guard lock(mutex_);
  Statement insert(db_,
                   "INSERT OR IGNORE INTO purchases (transaction_id, user_id, product_id, check_only) VALUES (?, ?, ?, ?)");
  insert.Bind(1, transactionId).Bind(2, userId).Bind(3, productId).Bind(4, static_cast<std::int64_t>(checkOnly)).Run();
  // The change count belongs to the connection, so it is read under the same lock as the insert,
  // before another thread's write can replace it.
  return sqlite3_changes(db_) > 0;
}

}  // namespace devserver
