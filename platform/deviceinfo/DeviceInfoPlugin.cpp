/*
 * Answers questions about the device from what Linux offers: environment variables, files under
 * /etc and /sys, and system calls. Each query reads its source afresh, with no cached state. Where
 * a source is missing, the methods fall back to another one or to a fixed answer.
 */
#include "platform/deviceinfo/DeviceInfoPlugin.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/crypto/Md5.h"

namespace platform {
namespace {

// A file that can't be opened gives an empty string, which callers take as no value.
std::string ReadFirstLine(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  return line;
}

// Interfaces whose operational state is up, loopback excluded.
template <class Predicate>
bool AnyInterfaceUp(Predicate matches) {
  // With the error code, a folder that can't be opened gives an empty range instead of an
  // exception, and the answer is false.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", error)) {
    const std::string name = entry.path().filename().string();
    if (name == "lo" || !matches(name)) {
      continue;
    }
    const std::string state = ReadFirstLine((entry.path() / "operstate").c_str());
    // Some drivers, tunnels among them, report "unknown" while working, so it counts as up.
    if (state == "up" || state == "unknown") {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string DeviceInfoPlugin::CountryCode() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value) {
      continue;
    }
    const std::string locale = value;
    const auto underscore = locale.find('_');
    // Two characters must follow the underscore: "de_AT.UTF-8" gives "AT", while "C" has none and
    // the next variable is tried.
    if (underscore != std::string::npos && locale.size() >= underscore + 3) {
      return locale.substr(underscore + 1, 2);
    }
  }
  return "US";
}

std::int32_t DeviceInfoPlugin::TimeZone() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The offset is in seconds east of UTC, daylight saving included. Division drops part hours:
  // 19800 gives 5 and -12600 gives -3.
  return static_cast<std::int32_t>(local.tm_gmtoff / 3600);
}

std::string DeviceInfoPlugin::DeviceId() {
  std::string machine = ReadFirstLine("/etc/machine-id");
  if (machine.empty()) {
    char host[256] = {};
    // The last byte is held back and stays zero, so a name cut short is still terminated.
    gethostname(host, sizeof(host) - 1);
    machine = host;
  }
  // The prefix is part of the hash, so changing it would change the id of every device.
  return engine::Md5::Hex("tycoon-device:" + machine);
}

std::string DeviceInfoPlugin::DeviceModel() {
  const std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
  if (!product.empty()) {
    return product;
  }
  utsname name{};
  uname(&name);
  return std::string("Linux ") + name.machine;
}

std::string DeviceInfoPlugin::OSTypeVersion() {
  utsname name{};
  uname(&name);
  return std::string(name.sysname) + " " + name.release;
}

std::string DeviceInfoPlugin::Carrier() { return ""; }

std::string DeviceInfoPlugin::DeviceSavedUserName() {
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name) {
    return entry->pw_name;
  }
  const char* user = std::getenv("USER");
  return user ? user : "";
}

std::string DeviceInfoPlugin::checkForVPNConnectivity() {
  const bool tunnel = AnyInterfaceUp([](const std::string& name) {
    for (const char* prefix : {"tun", "tap", "wg", "ppp"}) {
      // Matches at the start of the name only: "wg0" counts, "eth0" does not.
      if (name.rfind(prefix, 0) == 0) {
        return true;
      }
    }
    return false;
  });
  return tunnel ? "true" : "false";
}

std::string DeviceInfoPlugin::CurrentNetworkMCCInfo() { return ""; }

std::string DeviceInfoPlugin::InternetReachability() {
  // Any interface but loopback will do, so a tunnel on its own counts as reachable.
  return AnyInterfaceUp([](const std::string&) { return true; }) ? "ReachableViaLocalAreaNetwork" : "NotReachable";
}

void DeviceInfoPlugin::RequestAdvertisingIdentifier(
    const std::function<void(bool supported, const std::string& id)>& callback) {
  // Answers before returning, always as unsupported with an empty id.
  if (callback) {
    callback(false, "");
  }
}

}  // namespace platform
