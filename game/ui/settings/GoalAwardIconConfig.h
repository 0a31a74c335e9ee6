#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/core/ResourcesReferenceSprite.h"
#include "game/core/config/PropType.h"
#include "game/ui/settings/SettingsColor.h"

namespace game {

class RewardInfo;
class RewardItem;

// Pictures, colours and texts of reward cards and goal boxes. The picture look-ups also say
// whether the picture is a character's, which views size differently.
struct GoalAwardIconConfig {
  using Sprite = std::shared_ptr<const engine::Sprite>;

  ResourcesReferenceSprite _iconLumoGold;
  ResourcesReferenceSprite _iconLumoSilver;
  ResourcesReferenceSprite _iconLumoCopper;
  ResourcesReferenceSprite _cashSprite;
  ResourcesReferenceSprite _coinSprite;
  ResourcesReferenceSprite _colaSprite;
  ResourcesReferenceSprite _cashCardBackground;
  ResourcesReferenceSprite _iconLumoGoldGoalCompleted;
  ResourcesReferenceSprite _iconLumoSilverGoalCompleted;
  ResourcesReferenceSprite _iconLumoCopperGoalCompleted;
  ResourcesReferenceSprite _coinSpriteGoalCompleted;
  SettingsColor _epicCharacterCardTypeTextColor;
  SettingsColor _rareCharacterCardTypeTextColor;
  SettingsColor _commonCharacterCardTypeTextColor;
  SettingsColor _resourcesCardTypeTextColor;
  SettingsColor _businessCardTypeTextColor;
  SettingsColor _cashInnerLightColor;
  SettingsColor _businessInnerLightColor;

  engine::Color CashInnerLightColor() const { return _cashInnerLightColor; }
  engine::Color BusinessInnerLightColor() const { return _businessInnerLightColor; }

  // [Pictures] A goal box by its type, or the card of a reward's only item; none otherwise.
  Sprite GetEventAwardSprite(const RewardInfo* info, bool& isCharacter) const;
  Sprite GetEventRewardCard(const RewardItem& item, bool fullFigure, bool& isCharacter) const;
  // The town's cash and cola from the award skin, coins from here.
  Sprite GetCurrencyEventRewardIcon(int currencyId) const;
  Sprite GetGoalCompleteSprite(const RewardInfo* info, bool& isCharacter) const;
  Sprite GetGoalCompleteRewardCard(const RewardItem& item, bool& isCharacter) const;
  // The main town's forms.
  Sprite GetAwardSprite(const RewardInfo* info, bool& isCharacter) const;
  Sprite GetRewardCard(const RewardItem& item, bool& isCharacter) const;
  Sprite GetCurrencyRewardIcon(int currencyId) const;

  // [Cards]
  Sprite GetRewardCardBackground(const RewardItem& item) const;
  Sprite GetCurrencyCardBackground(int currencyId) const;
  // White where nothing is given.
  engine::Color GetRewardCardInnerLightColor(const RewardItem& item) const;
  engine::Color GetCurrencyInnerColor(int currencyId) const;
  engine::Color GetCardTypeTextColor(const RewardItem& item) const;
  std::string GetCardRarityDesc(const RewardItem& item) const;
  std::string GetRewardCardName(const RewardItem& item) const;
  // A card's level ("0" while locked) or a currency's sprite tag.
  std::string GetRewardLevel(const RewardItem& item) const;
  // The cards the next level needs, or -1 without a next level.
  int RewardLevelLimitCount(PropType type, int id) const;
  int RewardLevelLimitCount(const RewardItem& item) const;
  Sprite GetBusinessCardBgSprite() const;

  template <class V>
  void Fields(V& v) {
    v("_iconLumoGold", _iconLumoGold);
    v("_iconLumoSilver", _iconLumoSilver);
    v("_iconLumoCopper", _iconLumoCopper);
    v("_cashSprite", _cashSprite);
    v("_coinSprite", _coinSprite);
    v("_colaSprite", _colaSprite);
    v("_cashCardBackground", _cashCardBackground);
    v("_iconLumoGoldGoalCompleted", _iconLumoGoldGoalCompleted);
    v("_iconLumoSilverGoalCompleted", _iconLumoSilverGoalCompleted);
    v("_iconLumoCopperGoalCompleted", _iconLumoCopperGoalCompleted);
    v("_coinSpriteGoalCompleted", _coinSpriteGoalCompleted);
    v("_epicCharacterCardTypeTextColor", _epicCharacterCardTypeTextColor);
    v("_rareCharacterCardTypeTextColor", _rareCharacterCardTypeTextColor);
    v("_commonCharacterCardTypeTextColor", _commonCharacterCardTypeTextColor);
    v("_resourcesCardTypeTextColor", _resourcesCardTypeTextColor);
    v("_businessCardTypeTextColor", _businessCardTypeTextColor);
    v("_cashInnerLightColor", _cashInnerLightColor);
    v("_businessInnerLightColor", _businessInnerLightColor);
  }

 private:
  enum class CardForm { EventHead, EventFullFigure, GoalComplete, MainTown };
  Sprite BoxOrCard(const RewardInfo* info, const ResourcesReferenceSprite& bronze, const ResourcesReferenceSprite& silver,
                   const ResourcesReferenceSprite& gold, CardForm form, bool& isCharacter) const;
  Sprite Card(const RewardItem& item, CardForm form, bool& isCharacter) const;
};

}  // namespace game
