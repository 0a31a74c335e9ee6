/*
 * Journals what the app reports and, once asked, installs a terminate handler that records the
 * fatal exception before the process aborts.
 */
#include "platform/crashreport/CrashReportStandIn.h"

#include <cstdlib>
#include <exception>

namespace platform {
namespace {

[[noreturn]] void ReportUnhandled() {
  std::string what = "unknown failure";
  // There is no current exception when std::terminate was called directly. Then, and for types
  // outside std::exception, the text stays "unknown failure".
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& error) {
      what = error.what();
    } catch (...) {
    }
  }
  CrashReportStandIn::Instance().Journal().Write("Unhandled " + what);
  // A terminate handler must not return.
  std::abort();
}

}  // namespace

CrashReportSdk& CrashReportSdk::Instance() { return CrashReportStandIn::Instance(); }

CrashReportStandIn& CrashReportStandIn::Instance() {
  static CrashReportStandIn instance;
  return instance;
}

void CrashReportStandIn::Init(const std::string& appId) {
  appId_ = appId;
  journal_.Write("Init " + appId);
}

void CrashReportStandIn::EnableUnhandledExceptionHandler() {
  // The handler is installed once, though repeated calls are still journalled.
  if (!handlerEnabled_) {
    std::set_terminate(ReportUnhandled);
  }
  handlerEnabled_ = true;
  journal_.Write("EnableUnhandledExceptionHandler");
}

}  // namespace platform
