/*
 * Joins the text spans of the parsed markup in order and writes each line break as '\n'; spans of
 * other kinds add nothing.
 */
#include "game/ui/RichTextUtil.h"

#include "engine/render/RichText.h"

namespace game {

std::string RichTextUtil::PlainText(std::string_view text) {
  std::string plain;
  for (const engine::RichTextSpan& span : engine::ParseRichText(text, 1.0f)) {
    if (span.kind == engine::RichTextSpan::Kind::Text) {
      plain += span.text;
    } else if (span.kind == engine::RichTextSpan::Kind::LineBreak) {
      plain += '\n';
    }
  }
  return plain;
}

}  // namespace game
