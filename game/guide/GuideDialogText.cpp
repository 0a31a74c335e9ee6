/*
 * Fills the placeholders in guide dialogue text from live game data. ParseIntroduceText runs the
 * character name step first, in any town, and goes on to the event tokens only when a themed event
 * town is current and a timed event exists. Otherwise the event tokens stay in the text as
 * written. Each step works on a copy, so the caller's text is not changed.
 */
#include <regex>
#include <string>

#include "engine/core/StringFormat.h"
#include "game/economy/Business.h"
#include "game/economy/BusinessService.h"
#include "game/economy/Character.h"
#include "game/economy/CharacterService.h"
#include "game/guide/GuideDialog.h"
#include "game/guide/GuideGameState.h"
#include "game/services/event/EventService.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/EventUILocalizationSettings.h"

namespace game {

namespace {

// The search resumes behind the inserted text, so a replacement that contains the token is not
// expanded again. The token must not be empty, since an empty one matches at every position and
// the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// The display name of the automation character of map business `id`; none when the business,
// its terms or the character is missing.
std::optional<std::string> AutomationCharacterName(int id) {
  Business* business = BusinessService::Instance().FindBusinessInMapById(id);
  const ActiveBusinessConfig* entry = business ? business->ActiveBusinessConfig() : nullptr;
  if (entry == nullptr) {
    return std::nullopt;
  }
  Character* character = CharacterService::Instance().FindCharacterById(entry->AutoCollectInfo().AutoCollectCharacterId());
  if (character == nullptr) {
    return std::nullopt;
  }
  return character->CharacterConfig().DisplayName();
}

void FillCharacterName(std::string& text) {
  // Captures the id without a leading zero: "BusinessId=12" gives 12, while 0 and 012 do not match
  // and stay in the text.
  static const std::regex placeholder(R"(\{CharacterName:\[BusinessId=([1-9]\d*)\]\})");
  const auto begin = std::sregex_iterator(text.begin(), text.end(), placeholder);
  // Only a text with exactly one placeholder is filled.
  if (std::distance(begin, std::sregex_iterator()) != 1) {
    return;
  }
  const std::smatch match = *begin;
  int id = 0;
  try {
    // Digits alone can still exceed an int; stoi then throws and the placeholder stays.
    id = std::stoi(match[1].str());
  } catch (const std::exception&) {
    return;
  }
  if (const std::optional<std::string> name = AutomationCharacterName(id)) {
    // The match refers into text, so its position and length are taken before replace changes the
    // string, and it is not used afterwards.
    text.replace(static_cast<std::size_t>(match.position(0)), static_cast<std::size_t>(match.length(0)), *name);
  }
}

}  // namespace

std::string GuideDialog::FillEventTexts(const std::string& text, const EventTexts& event) {
  std::string filled = text;
  ReplaceAll(filled, "{EventName}", event.name);
  ReplaceAll(filled, "{EventColaName}", event.colaName);
  ReplaceAll(filled, "{EventConvertPercent}", engine::Format("{0:0%}", event.convertPercent));
  ReplaceAll(filled, "{EventConvertMax}", std::to_string(event.convertMax));
  return filled;
}

std::string GuideDialog::ParseIntroduceText(const std::string& text) {
  if (text.empty()) {
    return text;
  }
  std::string filled = text;
  FillCharacterName(filled);
  if (!GuideGameState::InThemedEventTown()) {
    return filled;
  }
  const std::optional<EventCurrentEventInfo>& event = EventService::Instance().TimedEvent();
  if (!event) {
    return filled;
  }
  const auto eventTexts = UIConfigService::Instance().EventUiLocalizationSettings();
  // A missing title or missing settings give an empty string, which removes the token from the
  // text.
  return FillEventTexts(filled, {event->title.value_or(""), eventTexts ? eventTexts->EventColaPropName() : std::string(),
                                 event->ConvertToColaPercent(), event->ConvertToColaMaxAmount()});
}

}  // namespace game
