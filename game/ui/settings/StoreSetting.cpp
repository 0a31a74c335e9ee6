/*
 * Picks the store's sprites, colours and texts by box type, pack tier or currency id. Box look-ups
 * group the types differently: the storefront ones tell only legendary and gold from the rest,
 * while the opening pictures also tell goal, boss and special-deal boxes apart. Cola looks and
 * some special-deal pictures come from a separate skin asset fetched on demand through
 * StoreSkinSetting(), and a missing skin gives no sprite or white. A last helper builds the text
 * that lists a box's maximum contents.
 */
#include "game/ui/settings/StoreSetting.h"

#include "engine/core/StringFormat.h"
#include "engine/resources/SettingsAssetJson.h"
#include "game/core/EventAssetService.h"
#include "game/core/FormatUtils.h"
#include "game/services/ChanceOfGettingInfo.h"
#include "game/ui/GraphicMixedUtil.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/settings/UIColorSetting.h"

TYCOON_SETTINGS_ASSET(game::StoreSkinSetting);

namespace game {

namespace {

// Store legendary and store gold have their own; every other box type takes the free one.
template <class T>
const T& ByStoreBox(LumoBoxType type, const T& legendary, const T& gold, const T& free) {
  // Returns a reference to one of the arguments, so they must outlive its use; the callers pass
  // fields of an object they keep alive.
  return type == LumoBoxType::StoreLegendary ? legendary : type == LumoBoxType::StoreGold ? gold : free;
}

template <class T>
const T& ByPackTier(int tier, const T& common, const T& rare, const T& epic) {
  // Tiers outside 2 and 3 fall back to common, so 0, 1 and 4 give the same result.
  return tier == 3 ? epic : tier == 2 ? rare : common;
}

}  // namespace

// [Boxes]
StoreSetting::OpeningParts StoreSetting::OpeningPartsOf(LumoBoxType type) const {
  // The result points at fields of this setting and is valid only while the setting lives. Here
  // GoalGold shares the store gold parts, whereas ByStoreBox gives it the free look.
  switch (type) {
    case LumoBoxType::StoreLegendary:
      return {&_legendaryBoxMask, &_legendaryBoxCover, &_legendaryBoxContainer};
    case LumoBoxType::StoreGold:
    case LumoBoxType::GoalGold:
      return {&_goldBoxMask, &_goldBoxCover, &_goldBoxContainer};
    case LumoBoxType::GoalBronze:
      return {&_goalBronzeBoxMask, &_goalBronzeBoxCover, &_goalBronzeBoxContainer};
    case LumoBoxType::GoalSilver:
      return {&_goalSilverBoxMask, &_goalSilverBoxCover, &_goalSilverBoxContainer};
    case LumoBoxType::Boss:
      return {&_bossBoxMask, &_bossBoxCover, &_bossBoxContainer};
    case LumoBoxType::SpecialDeal:
      return {&_specialDealBoxMask, &_specialDealCover, &_specialDealContainer};
    default:
      return {&_freeBoxMask, &_freeBoxCover, &_freeBoxContainer};
  }
}

StoreSetting::Sprite StoreSetting::GetBoxBackgroundByType(LumoBoxType type) const {
  return ByStoreBox(type, _legendaryBoxBackground, _goldBoxBackground, _freeBoxBackground).asset();
}
StoreSetting::Sprite StoreSetting::GetBoxIconByType(LumoBoxType type) const {
  return ByStoreBox(type, _legendaryBoxIcon, _goldBoxIcon, _freeBoxIcon).asset();
}
StoreSetting::Sprite StoreSetting::GetBoxMaskByType(LumoBoxType type) const {
  return OpeningPartsOf(type).mask->asset();
}
StoreSetting::Sprite StoreSetting::GetBoxCoverByType(LumoBoxType type) const {
  return OpeningPartsOf(type).cover->asset();
}
StoreSetting::Sprite StoreSetting::GetBoxContainerByType(LumoBoxType type) const {
  return OpeningPartsOf(type).container->asset();
}
engine::Color StoreSetting::GetBoxBannerColor(LumoBoxType type) const {
  return ByStoreBox(type, _legendaryBoxBannerColor, _goldyBoxBannerColor, _freeBoxBannerColor);
}
engine::Color StoreSetting::GetBoxTitleColor(LumoBoxType type) const {
  return ByStoreBox(type, _legendaryBoxTitleColor, _goldyBoxBannerTitleColor, _freeBoxBannerTitleColor);
}
const std::string& StoreSetting::GetBoxNameByType(LumoBoxType type) const {
  return ByStoreBox(type, _legendaryBoxName, _goldBoxName, _freeBoxName);
}
engine::Color StoreSetting::GetBoxLightColorByType(LumoBoxType type) const {
  const auto colors = UIConfigService::Instance().ColorSetting();
  // The light colours belong to the shared colour setting, not to this one, so they can be absent;
  // white stands in then.
  if (!colors) {
    return engine::Color::white();
  }
  return ByStoreBox(type, colors->_storeLegendaryLightColor, colors->_storeGoldLightColor, colors->_storeFreeLightColor);
}
StoreSetting::Sprite StoreSetting::GetBoxPreviewBackgroundByType(LumoBoxType type) const {
  // There are only two preview looks, so a free box, like every other type but legendary, gets the
  // gold one.
  return (type == LumoBoxType::StoreLegendary ? _legendaryBoxPreviewBackground : _goldBoxPreviewBackground).asset();
}
engine::Color StoreSetting::GetBoxPreviewTextBgColor(LumoBoxType type) const {
  return type == LumoBoxType::StoreLegendary ? _legendaryBoxPreviewBgColor : _goldBoxPreviewBgColor;
}

// [Packs]
StoreSetting::Sprite StoreSetting::GetTimeSkipIconByType(int tier) const {
  return ByPackTier(tier, _commonTimeskipIcon, _rareTimeskipIcon, _epicTimeskipIcon).asset();
}
StoreSetting::Sprite StoreSetting::GetColaIconByType(int tier) const {
  return ByPackTier(tier, _commonColaIcon, _rareColaIcon, _epicColaIcon).asset();
}
StoreSetting::Sprite StoreSetting::GetEventColaIconByType(int tier) const {
  // The local pointer keeps the skin alive while ByPackTier's reference into it is resolved.
  const auto skin = StoreSkinSetting();
  return skin ? ByPackTier(tier, skin->_commonColaIcon, skin->_rareColaIcon, skin->_epicColaIcon).asset() : nullptr;
}
StoreSetting::Sprite StoreSetting::GetCoinIconByType(int tier) const {
  const ResourcesReferenceSprite* icons[] = {&_CoinIcon_1, &_CoinIcon_2, &_CoinIcon_3,
                                             &_CoinIcon_4, &_CoinIcon_5, &_CoinIcon_6};
  // Tiers 2 to 6 map to indexes 1 to 5, so tier 4 takes _CoinIcon_4. Tier 1 and anything out of
  // range take index 0, which keeps the access inside the array.
  return icons[tier >= 2 && tier <= 6 ? tier - 1 : 0]->asset();
}
StoreSetting::Sprite StoreSetting::GetSpecialDealCardIcon(int currencyId) const {
  // The coin picture is a field of this setting, so it is answered before the skin is needed and
  // works without one.
  if (currencyId == 2) {
    return _SpecialDealCoinSprite.asset();
  }
  // Unknown currencies leave here, before a skin is fetched for nothing; past this point the id is
  // 1 or 3.
  if (currencyId != 1 && currencyId != 3) {
    return nullptr;
  }
  const auto skin = StoreSkinSetting();
  if (!skin) {
    return nullptr;
  }
  return currencyId == 1 ? skin->SpecialDealCashSprite() : skin->SpecialDealColaSprite();
}

// [Store skin]
std::shared_ptr<const StoreSkinSetting> StoreSetting::StoreSkinSetting() const {
  // Reuses the skin while it is still alive and asks the bundle only otherwise. The result can be
  // null, so callers check it before use.
  if (auto held = _storeSkinSetting.lock()) {
    return held;
  }
  // Inside this class the bare name StoreSkinSetting finds the method, so the type is written with
  // its full namespace.
  _storeSkinSetting = EventAssetService::Instance().GetAssetFromBundle<::game::StoreSkinSetting>("StoreSkinSetting.asset");
  return _storeSkinSetting.lock();
}
StoreSetting::Sprite StoreSetting::ColaBackground() const {
  const auto skin = StoreSkinSetting();
  return skin ? skin->ColaBackground() : nullptr;
}
engine::Color StoreSetting::ColaTitleColor() const {
  const auto skin = StoreSkinSetting();
  return skin ? skin->ColaTitleColor() : engine::Color::white();
}
engine::Color StoreSetting::ColaDetailColor() const {
  const auto skin = StoreSkinSetting();
  return skin ? skin->ColaDetailColor() : engine::Color::white();
}
engine::Color StoreSetting::ColaInnerLightColor() const {
  const auto skin = StoreSkinSetting();
  return skin ? skin->ColaInnerLightColor() : engine::Color::white();
}

// [Box contents]
std::string StoreSetting::BoxContent(const ChanceOfGettingInfo& info, bool lineBreak) {
  std::string text;
  // A count of zero or less leaves its part out, so a box with none of the three passes an empty
  // text to the formatter.
  if (info.MaxNumOfCards > 0) {
    text += engine::Format("<size=120%><sprite=5></size>  x{0}  ", info.MaxNumOfCards);
  }
  if (info.MaxNumOfColas > 0) {
    text += engine::Format("<size=120%><sprite=4></size> x{0}    ", info.MaxNumOfColas);
  }
  if (info.MaxNumOfCash > 0) {
    // The break belongs to the cash part and is added only when there is cash. With 3 cards, no
    // colas and some cash, the text is the card part, a new line, then the cash part.
    if (lineBreak) {
      text += "\n";
    }
    text += engine::Format("<sprite=11> x{0}  ", FormatUtils::MoneyToString(info.MaxNumOfCash, 2));
  }
  return GraphicMixedUtil::GraphicMixedFormat(std::move(text), GraphicMixedType::All);
}

}  // namespace game
