#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/player/UserSummaryData.h"
#include "game/screens/settings/RecoverOption.h"
#include "game/ui/UIButtonPro.h"

namespace game {

// One choice of the save-conflict dialog: the season, the save time and the coins and cola of
// one progress. A choice without a summary is hidden.
class SaveSelectionButton : public engine::Component {
 public:
  static constexpr const char* SEASON_INDEX_FORMAT = "Season {0}";
  static constexpr const char* READ_SAVE_COST_FORMAT = "<sprite=2> {0}   <sprite=4>{1}";

  engine::Ref<UIButtonPro> _button;
  engine::Ref<engine::Text> _seasonText;
  engine::Ref<engine::Text> _dateText;
  engine::Ref<engine::Text> _costText;

  void SetUp(const std::optional<UserSummaryData>& summary, RecoverOption option,
             std::function<void(RecoverOption)> clickCallback);
  RecoverOption Option() const { return _option; }

  // "d/M/yyyy h:mm AM" of a save time (Unix milliseconds) on a clock that many seconds ahead of UTC.
  static std::string SaveTimeText(std::int64_t unixMilliseconds, std::int64_t utcOffsetSeconds);
  // How far this device's clock runs ahead of UTC now, in seconds.
  static std::int64_t DeviceUtcOffsetSeconds();

 private:
  void OnButtonClicked();

  std::function<void(RecoverOption)> _clickCallback;
  RecoverOption _option = RecoverOption::UseLocal;
  engine::Event<>::Token _clickToken = 0;
};

}  // namespace game
