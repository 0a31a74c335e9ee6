#pragma once

#include "game/ui/hud/HUDCurrencyBar.h"

namespace game {

// The cash bar: the money text of cash plus its offset; a tap opens the store at the time skips.
class MoneyBar : public HUDCurrencyBar {
 public:
  UserData::Currency CurrencyType() const override { return UserData::Currency::Cash; }

 protected:
  void RegisterCallback() override;
  void UnRegisterCallback() override;
  void WriteNumber(UserData& userData, double offset) override;
  void OnButtonClicked() override;
  void SetIcon() override;

 private:
  UserData* _subscribed = nullptr;
  engine::Event<double>::Token _cashToken = 0;
  engine::Event<>::Token _ascensionToken = 0;
};

}  // namespace game
