#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/core/Singleton.h"
#include "game/player/UserSummaryData.h"

namespace game {

struct FindHistoryGameRecordAPIOutput;
struct UploadData;

// The binding of the device's backend account to a social account, and the cloud copy of the
// save while bound: login and look-up with the conflict rules, bind with upload, recovery with
// the local or the remote save, the regular upload and the logout. Main thread only.
class SnsAccountService : public Singleton<SnsAccountService> {
 public:
  static constexpr std::int32_t FB_AUTH_TOKEN_NEVER_USED_BEFORE = 613;
  static constexpr std::int32_t INVIALD_QUERY_DEVICE = 614;
  static constexpr std::int32_t InvalidBindStatusCode = -1;
  enum class RecoverOption : std::int32_t { UseLocal = 0, UseRemote = 1 };

  SnsAccountService();

  void Initialize();
  bool HasBindFbAccount();
  void SetHasBindFbAccount(bool bound);
  std::int32_t FacebookFriendsCount();
  std::string FacebookAccessToken();

  void LoginViaFacebook();
  void LogoutFacebook();
  void RecoverUserData(RecoverOption option);
  // Every 90 s: one upload while bound and none in flight.
  void RegularUploadUserData();
  bool IsUploadingUserData() const { return _uploadingUserData; }

  // The conflict rule; `server` gets the server's summary when the reply has one.
  static bool IsUserDataConflict(const UserSummaryData& local, const FindHistoryGameRecordAPIOutput& reply,
                                 std::optional<UserSummaryData>& server);
  void BindSnsAccountUploadUserData(const std::string& userId, bool updateUserData, std::function<void()> onBind);

  // Saves the restored player data and restarts the game softly; filled by app at start-up.
  static void SetRestartSource(std::function<void()> saveAndRestart) { RestartSlot() = std::move(saveAndRestart); }

  engine::Event<bool> OnFbBindedStateUpdate;
  engine::Event<const UserSummaryData&, const std::optional<UserSummaryData>&> OnUserDataConflict;
  engine::Event<> OnFbFirstTimeBind;

 private:
  static std::function<void()>& RestartSlot();
  std::optional<UploadData> CurrentUploadData();
  void RestoreRemote(const FindHistoryGameRecordAPIOutput& reply);

  std::int32_t _fbBindStatusCode = InvalidBindStatusCode;
  bool _uploadingUserData = false;
  std::shared_ptr<SnsAccountService*> _self;
};

}  // namespace game
