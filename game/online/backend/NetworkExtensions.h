#pragma once

#include <string>
#include <string_view>

namespace game {

// Signing of backend POSTs.
class NetworkExtensions {
 public:
  // The URL with its query replaced by "accesskey=" + the body's signature.
  static std::string Encrpt(const std::string& url, std::string_view body);
  // md5hex(text + md5hex(salt)), over UTF-8 bytes; the salt is the app configuration's.
  static std::string MD5EncrptWithSand(std::string_view text);
  static std::string MD5EncrptWithSand(std::string_view text, std::string_view salt);
  // The URL without its query, as logs show it.
  static std::string WithoutQuery(const std::string& url);
  // A body or reply fit for the log: the values of tokens, purchase data, signatures and the
  // remote configuration's keys are masked, device ids show their first characters; other text
  // that names one of them shows its size only.
  static std::string ForLog(const std::string& text);
  // An identifier fit for the log: its first characters only.
  static std::string MaskIdentifier(std::string_view id);
};

}  // namespace game
