#include "engine/core/StringFormat.h"

namespace engine {

std::string FormatTexts(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const std::size_t close = format.find('}', i);
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    const std::string_view hole = format.substr(i + 1, close - i - 1);
    std::size_t index = 0;
    const auto parsed = std::from_chars(hole.data(), hole.data() + hole.size(), index);
    const bool plainIndex = parsed.ec == std::errc() && parsed.ptr == hole.data() + hole.size();
    if (plainIndex && index < args.size()) {
      out += args[index];
    } else {
      out.append(format.substr(i, close - i + 1));
    }
    i = close;
  }
  return out;
}

}  // namespace engine
