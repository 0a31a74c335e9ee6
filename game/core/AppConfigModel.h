#pragma once

#include <string>

namespace game {

// The app's build settings, one settings asset shipped with the app. A new setting is one
// more member and one more line in Fields.
struct AppConfigModel {
  // Dev key of the attribution service.
  std::string AppsFlyerKey;
  // Sent to the backend with every request.
  std::string ClientName;
  std::string AppName;
  std::string DevDomain;
  std::string ProductionDomain;
  // Shared with the backend: the salt behind every POST signature and the prefix of the
  // purchase check's "sec".
  std::string SigningSalt;
  std::string PurchaseSecPrefix;
  // App key of the analytics service: 24 lowercase hexadecimal characters.
  std::string UmengAppKey;
  // AES-128 key of the analytics batches: 16 characters.
  std::string KoEventKey;
  // The analytics endpoint of development and of production builds.
  std::string KoEventDevHost;
  std::string KoEventProductionHost;
  // AES-256 key of the save file and its cloud copy: 32 ASCII digits. Saves made with one key
  // can be read only with that key.
  std::string SaveKey;
  // The running app's version, compared with the backend's minimum version.
  std::string AppVersion;
  // The store's id of the app: the attribution app id and the update prompt's store page.
  std::string BundleIdentifier;
  // App id of the crash-reporting service.
  std::string CrashReportAppId;
  // "true" lets the backend's debug switch open the debug tools in a release build.
  std::string AllowDebugTools;

  template <class V>
  void Fields(V& v) {
    v("AppsFlyerKey", AppsFlyerKey);
    v("ClientName", ClientName);
    v("AppName", AppName);
    v("DevDomain", DevDomain);
    v("ProductionDomain", ProductionDomain);
    v("SigningSalt", SigningSalt);
    v("PurchaseSecPrefix", PurchaseSecPrefix);
    v("UmengAppKey", UmengAppKey);
    v("KoEventKey", KoEventKey);
    v("KoEventDevHost", KoEventDevHost);
    v("KoEventProductionHost", KoEventProductionHost);
    v("SaveKey", SaveKey);
    v("AppVersion", AppVersion);
    v("BundleIdentifier", BundleIdentifier);
    v("CrashReportAppId", CrashReportAppId);
    v("AllowDebugTools", AllowDebugTools);
  }
};

}  // namespace game
