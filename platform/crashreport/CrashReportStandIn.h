#pragma once

#include <string>

#include "platform/StandInJournal.h"
#include "platform/crashreport/CrashReportSdk.h"

namespace platform {

// Records its calls to "crashreport_log.txt" in the data folder. Its handler writes the
// failure that ended the process there before the process ends.
class CrashReportStandIn : public CrashReportSdk {
 public:
  static CrashReportStandIn& Instance();

  void Init(const std::string& appId) override;
  void EnableUnhandledExceptionHandler() override;

  const std::string& AppId() const { return appId_; }
  bool HandlerEnabled() const { return handlerEnabled_; }
  StandInJournal& Journal() { return journal_; }

 private:
  StandInJournal journal_{"crashreport_log.txt"};
  std::string appId_;
  bool handlerEnabled_ = false;
};

}  // namespace platform
