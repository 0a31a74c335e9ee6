#pragma once

#include <string>

namespace platform {

// The crash-reporting service: started once with the app's id; its handler reports the
// failures nothing else caught.
class CrashReportSdk {
 public:
  virtual ~CrashReportSdk() = default;
  virtual void Init(const std::string& appId) = 0;
  virtual void EnableUnhandledExceptionHandler() = 0;

  // The game's SDK: the stand-in.
  static CrashReportSdk& Instance();
};

}  // namespace platform
