/*
 * Holds the store's pictures, colours, names and messages as plain data fields and answers lookups
 * on them by box type, pack tier or currency. A visitor passed to Fields reaches the data fields
 * by key and can write them, and the const getters read them back, with a sprite reference
 * unwrapped through asset(). What differs by town is kept apart in a StoreSkinSetting, reached
 * through a handle cached in this struct. UIColorSetting depends on this struct too, as it takes
 * the cola detail colour from here for card numbers.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/resources/AssetHandle.h"
#include "game/core/ResourcesReferenceSprite.h"
#include "game/core/config/LumoBoxType.h"
#include "game/ui/settings/SettingsColor.h"
#include "game/ui/settings/StoreSkinSetting.h"

namespace game {

// Only named here because BoxContent takes it by reference. Code that builds one or reads its
// members needs the full definition as well.
struct ChanceOfGettingInfo;

// The store's boxes, packs and messages. The cola card follows the town through the store
// skin of the current content bundle.
struct StoreSetting {
  using Sprite = std::shared_ptr<const engine::Sprite>;

  // The sprite fields hold references, not sprites. The inline getters call asset() on each
  // request, so the sprite itself is never stored in this struct.
  ResourcesReferenceSprite _legendaryBoxBackground;
  ResourcesReferenceSprite _goldBoxBackground;
  ResourcesReferenceSprite _freeBoxBackground;
  ResourcesReferenceSprite _legendaryBoxPreviewBackground;
  ResourcesReferenceSprite _goldBoxPreviewBackground;
  ResourcesReferenceSprite _legendaryBoxIcon;
  ResourcesReferenceSprite _legendaryBoxMask;
  ResourcesReferenceSprite _legendaryBoxCover;
  ResourcesReferenceSprite _legendaryBoxContainer;
  ResourcesReferenceSprite _goldBoxIcon;
  ResourcesReferenceSprite _goldBoxMask;
  ResourcesReferenceSprite _goldBoxCover;
  ResourcesReferenceSprite _goldBoxContainer;
  ResourcesReferenceSprite _freeBoxIcon;
  ResourcesReferenceSprite _freeBoxMask;
  ResourcesReferenceSprite _freeBoxCover;
  ResourcesReferenceSprite _freeBoxContainer;
  // From here to the special deal set, a box has only mask, cover and container. There is no
  // background or icon field for these boxes, so giving one of them its own would take a new
  // field, a line in Fields and a case in the lookup.
  ResourcesReferenceSprite _goalBronzeBoxMask;
  ResourcesReferenceSprite _goalBronzeBoxCover;
  ResourcesReferenceSprite _goalBronzeBoxContainer;
  ResourcesReferenceSprite _goalSilverBoxMask;
  ResourcesReferenceSprite _goalSilverBoxCover;
  ResourcesReferenceSprite _goalSilverBoxContainer;
  ResourcesReferenceSprite _bossBoxMask;
  ResourcesReferenceSprite _bossBoxCover;
  ResourcesReferenceSprite _bossBoxContainer;
  ResourcesReferenceSprite _specialDealBoxMask;
  ResourcesReferenceSprite _specialDealCover;
  ResourcesReferenceSprite _specialDealContainer;
  // A SettingsColor converts implicitly to engine::Color, which is why the getters can return the
  // fields directly. The gold banner and title fields are spelled "goldy", unlike the gold preview
  // colour, and their keys in Fields follow that spelling.
  SettingsColor _legendaryBoxBannerColor;
  SettingsColor _goldyBoxBannerColor;
  SettingsColor _freeBoxBannerColor;
  SettingsColor _legendaryBoxTitleColor;
  SettingsColor _goldyBoxBannerTitleColor;
  SettingsColor _freeBoxBannerTitleColor;
  SettingsColor _legendaryBoxPreviewBgColor;
  SettingsColor _goldBoxPreviewBgColor;
  std::string _legendaryBoxName;
  std::string _goldBoxName;
  std::string _freeBoxName;
  ResourcesReferenceSprite _timeskipBackground;
  ResourcesReferenceSprite _commonTimeskipIcon;
  ResourcesReferenceSprite _rareTimeskipIcon;
  ResourcesReferenceSprite _epicTimeskipIcon;
  SettingsColor _timeSkipTitleColor;
  SettingsColor _timeSkipDetailColor;
  SettingsColor _timeSkipInnerLightColor;
  // StoreSkinSetting has three cola icons under the same names. Those are separate fields of
  // another reference type, so a change to one set does not reach the other.
  ResourcesReferenceSprite _commonColaIcon;
  ResourcesReferenceSprite _rareColaIcon;
  ResourcesReferenceSprite _epicColaIcon;
  ResourcesReferenceSprite _coinBackground;
  // The six coin tiers are separate members, not an array. A seventh would need a member, a line
  // in Fields and a case in GetCoinIconByType, or it would fall back to the first icon.
  ResourcesReferenceSprite _CoinIcon_1;
  ResourcesReferenceSprite _CoinIcon_2;
  ResourcesReferenceSprite _CoinIcon_3;
  ResourcesReferenceSprite _CoinIcon_4;
  ResourcesReferenceSprite _CoinIcon_5;
  ResourcesReferenceSprite _CoinIcon_6;
  SettingsColor _coinTitleColor;
  SettingsColor _coinDetailColor;
  SettingsColor _coinInnerLightColor;
  ResourcesReferenceSprite _BusinessCardBackgroundSprite;
  // Only the coin picture of a special deal is stored here. The cash and cola ones are
  // _SpecialDealCashSprite and _SpecialDealColaSprite in StoreSkinSetting, so they can change with
  // the town.
  ResourcesReferenceSprite _SpecialDealCoinSprite;
  // These three texts have defaults in code, which stand unless a visitor in Fields or other code
  // overwrites them. The box names above have none and start out empty.
  std::string _LackCoinMsg = "Not Enough Gold Coins";
  std::string _LackColaMsg = "Not Enough Cola";
  std::string _IAPInvalidMsg = "Not Available Anymore";

  // [Boxes] Store legendary and store gold have their own; goal, boss and deal boxes have
  // their own opening pictures (goal gold shares the gold ones); the rest take the free box's.
  Sprite GetBoxBackgroundByType(LumoBoxType type) const;
  Sprite GetBoxIconByType(LumoBoxType type) const;
  Sprite GetBoxMaskByType(LumoBoxType type) const;
  Sprite GetBoxCoverByType(LumoBoxType type) const;
  Sprite GetBoxContainerByType(LumoBoxType type) const;
  engine::Color GetBoxBannerColor(LumoBoxType type) const;
  engine::Color GetBoxTitleColor(LumoBoxType type) const;
  // Returns a reference and not a copy, so the caller must not keep it longer than the string it
  // refers to.
  const std::string& GetBoxNameByType(LumoBoxType type) const;
  // From the UI colours; white without them.
  engine::Color GetBoxLightColorByType(LumoBoxType type) const;
  // Only the legendary box has its own preview; every other type takes the gold one.
  Sprite GetBoxPreviewBackgroundByType(LumoBoxType type) const;
  engine::Color GetBoxPreviewTextBgColor(LumoBoxType type) const;

  // [Packs] Tier 3 epic, 2 rare, any other common; coins have tiers 1 to 6, 1 for any other.
  Sprite GetTimeSkipIconByType(int tier) const;
  Sprite GetColaIconByType(int tier) const;
  Sprite GetEventColaIconByType(int tier) const;
  Sprite GetCoinIconByType(int tier) const;
  // Cash and cola from the store skin, coins from here; none for other currencies.
  Sprite GetSpecialDealCardIcon(int currencyId) const;

  // The current town's store skin, read from its bundle and kept until that bundle unloads.
  std::shared_ptr<const ::game::StoreSkinSetting> StoreSkinSetting() const;
  // The cola card from the store skin; none or white without one.
  Sprite ColaBackground() const;
  engine::Color ColaTitleColor() const;
  // Also used outside the cola card: UIColorSetting::GetCardEventCurrencyNumberTextColor returns
  // it as the number colour for currency 3. A new colour here therefore shows on those cards as
  // well.
  engine::Color ColaDetailColor() const;
  engine::Color ColaInnerLightColor() const;

  // Unlike the cola getters above, the time skip and coin getters read this struct alone. They
  // need no store skin and give the same answer in both towns.
  Sprite TimeskipBackground() const { return _timeskipBackground.asset(); }
  engine::Color TimeSkipTitleColor() const { return _timeSkipTitleColor; }
  engine::Color TimeSkipDetailColor() const { return _timeSkipDetailColor; }
  engine::Color TimeSkipInnerLightColor() const { return _timeSkipInnerLightColor; }
  Sprite CoinBackground() const { return _coinBackground.asset(); }
  engine::Color CoinTitleColor() const { return _coinTitleColor; }
  engine::Color CoinDetailColor() const { return _coinDetailColor; }
  engine::Color CoinInnerLightColor() const { return _coinInnerLightColor; }
  Sprite BusinessCardBackgroundSprite() const { return _BusinessCardBackgroundSprite.asset(); }
  // The messages come back as references into this struct. Copy the text if it has to outlive the
  // setting or a later write to the field.
  const std::string& LackCoinMsg() const { return _LackCoinMsg; }
  const std::string& LackColaMsg() const { return _LackColaMsg; }
  const std::string& IapInvalidMsg() const { return _IAPInvalidMsg; }

  // The largest contents of a box as rich text with the town's sprite ids; the cash on its
  // own line when asked.
  static std::string BoxContent(const ChanceOfGettingInfo& info, bool lineBreak);

  // Calls v once for each data field with its key and a mutable reference, so a visitor can fill
  // the struct as well as read it. The visitor must accept sprite references, SettingsColor and
  // std::string. A new field needs a line here, or visitors never see it. The keys are separate
  // literals: renaming a member does not change its key, and changing a key breaks the match with
  // data stored under the old one. The cached _storeSkinSetting is left out, as it is loaded state
  // and not part of the settings data.
  template <class V>
  void Fields(V& v) {
    v("_legendaryBoxBackground", _legendaryBoxBackground);
    v("_goldBoxBackground", _goldBoxBackground);
    v("_freeBoxBackground", _freeBoxBackground);
    v("_legendaryBoxPreviewBackground", _legendaryBoxPreviewBackground);
    v("_goldBoxPreviewBackground", _goldBoxPreviewBackground);
    v("_legendaryBoxIcon", _legendaryBoxIcon);
    v("_legendaryBoxMask", _legendaryBoxMask);
    v("_legendaryBoxCover", _legendaryBoxCover);
    v("_legendaryBoxContainer", _legendaryBoxContainer);
    v("_goldBoxIcon", _goldBoxIcon);
    v("_goldBoxMask", _goldBoxMask);
    v("_goldBoxCover", _goldBoxCover);
    v("_goldBoxContainer", _goldBoxContainer);
    v("_freeBoxIcon", _freeBoxIcon);
    v("_freeBoxMask", _freeBoxMask);
    v("_freeBoxCover", _freeBoxCover);
    v("_freeBoxContainer", _freeBoxContainer);
    v("_goalBronzeBoxMask", _goalBronzeBoxMask);
    v("_goalBronzeBoxCover", _goalBronzeBoxCover);
    v("_goalBronzeBoxContainer", _goalBronzeBoxContainer);
    v("_goalSilverBoxMask", _goalSilverBoxMask);
    v("_goalSilverBoxCover", _goalSilverBoxCover);
    v("_goalSilverBoxContainer", _goalSilverBoxContainer);
    v("_bossBoxMask", _bossBoxMask);
    v("_bossBoxCover", _bossBoxCover);
    v("_bossBoxContainer", _bossBoxContainer);
    v("_specialDealBoxMask", _specialDealBoxMask);
    v("_specialDealCover", _specialDealCover);
    v("_specialDealContainer", _specialDealContainer);
    v("_legendaryBoxBannerColor", _legendaryBoxBannerColor);
    v("_goldyBoxBannerColor", _goldyBoxBannerColor);
    v("_freeBoxBannerColor", _freeBoxBannerColor);
    v("_legendaryBoxTitleColor", _legendaryBoxTitleColor);
    v("_goldyBoxBannerTitleColor", _goldyBoxBannerTitleColor);
    v("_freeBoxBannerTitleColor", _freeBoxBannerTitleColor);
    v("_legendaryBoxPreviewBgColor", _legendaryBoxPreviewBgColor);
    v("_goldBoxPreviewBgColor", _goldBoxPreviewBgColor);
    v("_legendaryBoxName", _legendaryBoxName);
    v("_goldBoxName", _goldBoxName);
    v("_freeBoxName", _freeBoxName);
    v("_timeskipBackground", _timeskipBackground);
    v("_commonTimeskipIcon", _commonTimeskipIcon);
    v("_rareTimeskipIcon", _rareTimeskipIcon);
    v("_epicTimeskipIcon", _epicTimeskipIcon);
    v("_timeSkipTitleColor", _timeSkipTitleColor);
    v("_timeSkipDetailColor", _timeSkipDetailColor);
    v("_timeSkipInnerLightColor", _timeSkipInnerLightColor);
    v("_commonColaIcon", _commonColaIcon);
    v("_rareColaIcon", _rareColaIcon);
    v("_epicColaIcon", _epicColaIcon);
    v("_coinBackground", _coinBackground);
    v("_CoinIcon_1", _CoinIcon_1);
    v("_CoinIcon_2", _CoinIcon_2);
    v("_CoinIcon_3", _CoinIcon_3);
    v("_CoinIcon_4", _CoinIcon_4);
    v("_CoinIcon_5", _CoinIcon_5);
    v("_CoinIcon_6", _CoinIcon_6);
    v("_coinTitleColor", _coinTitleColor);
    v("_coinDetailColor", _coinDetailColor);
    v("_coinInnerLightColor", _coinInnerLightColor);
    v("_BusinessCardBackgroundSprite", _BusinessCardBackgroundSprite);
    v("_SpecialDealCoinSprite", _SpecialDealCoinSprite);
    v("_LackCoinMsg", _LackCoinMsg);
    v("_LackColaMsg", _LackColaMsg);
    v("_IAPInvalidMsg", _IAPInvalidMsg);
  }

 private:
  // Bundles the three pictures of an opening box, so that one choice by type yields a matching set
  // and a cover cannot be paired with the container of another box. The pointers own nothing and
  // are valid only while the sprite references they point to exist, so use the bundle at once and
  // do not store it.
  struct OpeningParts {
    const ResourcesReferenceSprite* mask;
    const ResourcesReferenceSprite* cover;
    const ResourcesReferenceSprite* container;
  };
  OpeningParts OpeningPartsOf(LumoBoxType type) const;

  // Mutable so that the const StoreSkinSetting() can fill or replace it, which means that a call
  // on a const setting may still change state; calls from several threads would need a lock. The
  // type is written with ::game:: because the member function of the same name hides it inside
  // this struct.
  mutable engine::AssetHandle<::game::StoreSkinSetting> _storeSkinSetting;
};

}  // namespace game
