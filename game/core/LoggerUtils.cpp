/*
 * Builds the error lines for upgrades, rewards and custom exceptions and passes them to the engine
 * log. Upgrade and reward errors end with ContentSuffix, which asks a replaceable callback what is
 * in play at the moment of logging. When the callback is unset or returns nothing, the suffix is
 * empty and the error is still logged.
 */
#include "game/core/LoggerUtils.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"

namespace game {
namespace {

LoggerUtils::ContentSource& Source() {
  static LoggerUtils::ContentSource source;
  return source;
}

std::string_view TypeName(UpgradeableType type) {
  switch (type) {
    case UpgradeableType::Business:
      return "Business";
    case UpgradeableType::Character:
      return "Character";
  }
  return "Unknown";
}

}  // namespace

void LoggerUtils::SetContentSource(ContentSource source) { Source() = std::move(source); }

std::string LoggerUtils::ContentSuffix() {
  // Calling an empty std::function throws, so it is tested first.
  const std::optional<Content> content = Source() ? Source()() : std::nullopt;
  if (!content) {
    return {};
  }
  // The season index is ignored for the event, even when the content carries one.
  if (content->timeLimitedEvent) {
    return engine::Format("in Content {0}", "TimeLimitedEvent");
  }
  return engine::Format("in Content {0} Season {1}", "Permanent", content->seasonIndex);
}

void LoggerUtils::LogUpgradeError(UpgradeableType type, std::string_view reason) {
  engine::Log::Error(engine::Format("Upgrade {0} failed:{1} {2}", TypeName(type), reason, ContentSuffix()));
}

void LoggerUtils::LogEmptyReward(std::string_view reason) {
  engine::Log::Error(engine::Format("【Reward】:{0} {1}", reason, ContentSuffix()));
}

void LoggerUtils::LogCustomException(std::string_view reason) {
  engine::Log::Error(engine::Format("【CustomException】:{0}", reason));
}

void LoggerUtils::Log(std::string_view message) {
  if (!message.empty()) {
    engine::Log::Info(message);
  }
}

}  // namespace game
