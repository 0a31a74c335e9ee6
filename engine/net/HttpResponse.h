#pragma once

#include <string>

namespace engine {

// The reply of a finished request.
struct HttpResponse {
  int statusCode = 0;
  std::string statusMessage;  // the reason phrase of the status line ("Not Found")
  std::string text;

  // 200 to 299, or 304.
  bool IsSuccess() const { return (statusCode >= 200 && statusCode <= 299) || statusCode == 304; }
};

}  // namespace engine
