#pragma once

#include <string>

namespace engine {

// Bytes or text out of a decode or decrypt that can fail on bad input. On failure `value`
// is empty and `error` says why, ready for a log line.
struct CryptoResult {
  std::string value;
  std::string error;

  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }

  static CryptoResult Success(std::string value) { return {std::move(value), {}}; }
  static CryptoResult Failure(std::string error) { return {{}, std::move(error)}; }
};

}  // namespace engine
