#pragma once

#include <string>

#include "game/online/analytics/KoEventApiOperation.h"
#include "game/online/analytics/KoEventChannelSenders.h"
#include "game/online/analytics/KoEventsSender.h"

namespace game::KoEventSystem {

class KoEventNetworkManager;

// Encrypts a channel's batch and posts it to the channel's route.
class KoEventChannelSender : public KoEventsSender {
 public:
  // The behaviour channel drops empty fields of its events before sending.
  KoEventChannelSender(KoEventNetworkManager& manager, KoEventApiOperation operation, bool stripEmptyEventFields);

  // The three channels over one manager.
  static KoEventChannelSenders CreateAll(KoEventNetworkManager& manager);

  void SendEventsData(const std::string& json, std::function<void(bool)> resultHandler) override;

  // Keeps only the event fields that are true, a non-empty text or a non-zero number.
  static std::string StripEmptyEventFields(const std::string& json);

 private:
  KoEventNetworkManager& mManager;
  KoEventApiOperation mOperation;
  bool mStripEmptyEventFields;
};

}  // namespace game::KoEventSystem
