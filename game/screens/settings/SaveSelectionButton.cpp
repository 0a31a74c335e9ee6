/*
 * Shows one side of a save conflict and reports a tap with that side's option. SetUp can run again
 * on the same button, replacing callback, handler and texts. The date is made by adding the
 * device's offset to the save time and reading the sum as UTC.
 */
#include "game/screens/settings/SaveSelectionButton.h"

#include <ctime>

#include "engine/core/StringFormat.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/GraphicMixedUtil.h"

namespace game {

void SaveSelectionButton::SetUp(const std::optional<UserSummaryData>& summary, RecoverOption option,
                                std::function<void(RecoverOption)> clickCallback) {
  _clickCallback = std::move(clickCallback);
  _option = option;
  if (UIButtonPro* button = _button.Get()) {
    // Without this, a button set up twice would report each tap twice.
    button->onClick.Remove(_clickToken);
    _clickToken = button->onClick.Add([this] { OnButtonClicked(); });
  }
  if (!summary) {
    sceneObject().SetActive(false);
    return;
  }
  // Undoes the hiding by an earlier set-up that had no summary.
  sceneObject().SetActive(true);
  if (_seasonText) {
    _seasonText->text = engine::Format(SEASON_INDEX_FORMAT, summary->SeasonIndex);
  }
  if (_costText) {
    _costText->text = GraphicMixedUtil::GraphicMixedFormat(
        engine::Format(READ_SAVE_COST_FORMAT, summary->Coins, summary->Cola), GraphicMixedType::All);
  }
  if (_dateText) {
    _dateText->text = SaveTimeText(summary->LastSaveTimestamp, DeviceUtcOffsetSeconds());
  }
}

void SaveSelectionButton::OnButtonClicked() {
  if (_clickCallback) {
    _clickCallback(_option);
  }
}

// For example, -1500 ms gives -2 seconds; with an offset of 3600 that is 3598, shown as "1/1/1970
// 12:59 AM".
std::string SaveSelectionButton::SaveTimeText(std::int64_t unixMilliseconds, std::int64_t utcOffsetSeconds) {
  // Floor division, so saves before 1970 still land on the right second.
  std::int64_t seconds = unixMilliseconds / 1000 - (unixMilliseconds % 1000 < 0 ? 1 : 0);
  const std::time_t shifted = static_cast<std::time_t>(seconds + utcOffsetSeconds);
  std::tm t{};
  if (gmtime_r(&shifted, &t) == nullptr) {
    return "";
  }
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  return engine::Format("{0}/{1}/{2} {3}:{4}{5} {6}", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, hour12,
                        t.tm_min < 10 ? "0" : "", t.tm_min, t.tm_hour < 12 ? "AM" : "PM");
}

std::int64_t SaveSelectionButton::DeviceUtcOffsetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) {
    return 0;
  }
  // timegm reads the local clock fields as if they were UTC, so the difference is the offset:
  // fields saying 12:00 at 10:00 UTC give 7200.
  return static_cast<std::int64_t>(timegm(&local)) - static_cast<std::int64_t>(now);
}

}  // namespace game
