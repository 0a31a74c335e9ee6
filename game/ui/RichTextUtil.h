#pragma once

#include <string>
#include <string_view>

namespace game {

class RichTextUtil {
 public:
  // The text without its rich-text markup (colours, sizes, styles, sprites), line breaks kept:
  // for text from elsewhere, such as the backend, shown in a label.
  static std::string PlainText(std::string_view text);
};

}  // namespace game
