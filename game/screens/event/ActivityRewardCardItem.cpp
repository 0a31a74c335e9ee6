/*
 * Builds one reward card with the parts of all three looks, character, business and currency, and
 * lets Setup switch on the group that fits the reward. Setup then fills in name, amount and
 * colours, greys the pictures of a locked card and picks the corner mark. Build has to come first
 * because Setup works on the refs it stores. A card can be set up again with another reward, since
 * each pass rewrites groups, materials and marks.
 */
#include "game/screens/event/ActivityRewardCardItem.h"

#include <algorithm>
#include <cctype>

#include "engine/core/StringFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/FormatUtils.h"
#include "game/economy/Character.h"
#include "game/economy/GalleryBusiness.h"
#include "game/services/event/EventService.h"
#include "game/ui/DialogUtils.h"
#include "game/ui/ViewBuilder.h"

namespace game {
namespace {

constexpr int CoinsId = 2;
constexpr int ColaId = 3;

// Placeholder looks of the card kinds.
constexpr engine::Color CharacterColor{0.55f, 0.4f, 0.85f, 1.0f};
constexpr engine::Color BusinessColor{0.3f, 0.6f, 0.85f, 1.0f};
constexpr engine::Color CoinColor{0.95f, 0.75f, 0.2f, 1.0f};
constexpr engine::Color ColaColor{0.6f, 0.3f, 0.15f, 1.0f};
constexpr engine::Color CashColor{0.35f, 0.7f, 0.3f, 1.0f};

std::string Upper(std::string text) {
  // The unsigned char parameter matters: std::toupper is undefined for negative values other than
  // EOF, which a plain char can hold for non-ASCII bytes. The conversion goes byte by byte, not by
  // whole multi-byte characters.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Walks the object and its children depth first, adding to the list without clearing it. Hidden
// children are visited as well, because no active state is checked.
void CollectImages(engine::SceneObject& object, std::vector<engine::Ref<engine::Image>>& images) {
  if (engine::Ref<engine::Image> image = object.GetComponent<engine::Image>()) {
    images.push_back(image);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (engine::Ref<engine::SceneObject> child = object.GetChild(i)) {
      CollectImages(*child, images);
    }
  }
}
}  // namespace

std::string ActivityRewardCardItem::AmountText(const RewardItem& reward) {
  if (reward.IsCashReward()) {
    return engine::Format("x{0}", FormatUtils::MoneyToString(reward.AmountAsDouble(), 0));
  }
  return engine::Format("x{0}", reward.AmountAsInt());
}

void ActivityRewardCardItem::Setup(const RewardItem& reward, bool locked, ActivityRewardState state) {
  _locked = locked;
  const bool character = reward.PropType == PropType::Character || reward.PropType == PropType::CharacterCard;
  const bool business = reward.PropType == PropType::BusinessCard;
  // One of the three groups is chosen; a type that is neither character nor business falls through
  // to currency.
  ViewBuilder::SetActive(_characterCardItemTrans, character);
  ViewBuilder::SetActive(_businessCardItemTrans, business);
  ViewBuilder::SetActive(_currencyItemTrans, !character && !business);
  std::string name;
  engine::Color kind = CashColor;
  if (character) {
    Character* found = EventService::Instance().FindAssociateCharacterReward(reward.RewardId);
    name = found ? Upper(found->CharacterConfig().DisplayName()) : std::string();
    kind = CharacterColor;
    // A character the event service does not find counts as new and has an empty name. The badge
    // sits inside the character group, so it needs no reset for the other kinds.
    ViewBuilder::SetActive(_newIdentifycation, !found || !found->IsUnlocked());
    if (_characterImage) {
      DialogUtils::LoadCharacterImage(*_characterImage, reward.RewardId, 0.5f);
    }
    sceneObject().SetName(engine::Format("Character_{0}", reward.RewardId));
  } else if (business) {
    GalleryBusiness* found = EventService::Instance().FindAssociateBusinessReward(reward.RewardId);
    name = found ? found->BusinessConfig().DisplayName() : std::string();
    kind = BusinessColor;
    sceneObject().SetName(engine::Format("Business_{0}", reward.RewardId));
  } else {
    name = reward.RewardId == CoinsId ? "Gold Coins" : "Cola";
    // Id 2 takes the coin colour, id 3 the cola colour, and other ids the cash colour.
    kind = reward.RewardId == CoinsId ? CoinColor : reward.RewardId == ColaId ? ColaColor : CashColor;
    if (_currencyItemIconImage) {
      _currencyItemIconImage->color = kind;
    }
    sceneObject().SetName(engine::Format("Cola_{0}", reward.AmountAsInt()));
  }
  if (_cardBackground) {
    _cardBackground->color = kind;
  }
  if (_innerLight) {
    _innerLight->color = {kind.r, kind.g, kind.b, 0.45f};
  }
  if (_cardItemName) {
    _cardItemName->text = name;
  }
  if (_rewardNumTMP) {
    _rewardNumTMP->text = AmountText(reward);
    // The grey material below goes to images alone, so the amount text shows the locked state
    // through its colour.
    _rewardNumTMP->color = locked ? _lockedTextColor : engine::Color::white();
  }
  // Gathering once is enough, as Build creates the card's pictures up front and Setup adds none.
  if (_lockedItems.empty()) {
    CollectImages(sceneObject(), _lockedItems);
  }
  for (const engine::Ref<engine::Image>& image : _lockedItems) {
    if (image) {
      // Null takes the grey off again when a card once locked is set up as unlocked.
      image->material = locked ? ViewBuilder::GreyMaterial() : nullptr;
    }
  }
  // On entering the event neither mark shows; otherwise there is one, the hook for a reached
  // reward or the lock for one still ahead.
  const bool entering = state == ActivityRewardState::EnterEvent;
  ViewBuilder::SetActive(_hookTrans, !entering && !locked);
  ViewBuilder::SetActive(_lockTrans, !entering && locked);
}

engine::Ref<ActivityRewardCardItem> ActivityRewardCardItem::Build(engine::SceneObject& parent, const std::string& name) {
  engine::Ref<engine::SceneObject> object = ViewBuilder::Child(parent, name, {0, 0}, {Width, Height});
  engine::Ref<ActivityRewardCardItem> card = object->AddComponent<ActivityRewardCardItem>();
  const engine::Color white = engine::Color::white();
  card->_cardBackground = ViewBuilder::Picture(*object, "Background", {0, 0}, {Width, Height}, white);
  card->_innerLight = ViewBuilder::Picture(*object, "InnerLight", {0, 30}, {Width - 40, Width - 40}, white);
  card->_characterCardItemTrans = ViewBuilder::Child(*object, "Character", {0, 30}, {Width, Width});
  card->_characterImage = ViewBuilder::Picture(*card->_characterCardItemTrans, "Figure", {0, 0}, {170, 170}, white);
  // Held as a scene object rather than an image, so that switching it off hides its label too.
  card->_newIdentifycation = engine::Ref<engine::SceneObject>(
      &ViewBuilder::Picture(*card->_characterCardItemTrans, "New", {80, 90}, {70, 40}, {0.9f, 0.2f, 0.2f, 1.0f})->sceneObject());
  ViewBuilder::Label(*card->_newIdentifycation, "Label", {0, 0}, {70, 40}, 24, white, "NEW");
  card->_businessCardItemTrans = ViewBuilder::Child(*object, "Business", {0, 30}, {Width, Width});
  card->_businessIconImage = ViewBuilder::Picture(*card->_businessCardItemTrans, "Icon", {0, 0}, {160, 160}, {1, 1, 1, 0.9f});
  card->_currencyItemTrans = ViewBuilder::Child(*object, "Currency", {0, 30}, {Width, Width});
  card->_currencyItemIconImage = ViewBuilder::Picture(*card->_currencyItemTrans, "Icon", {0, 0}, {130, 130}, white);
  card->_cardItemName = ViewBuilder::Label(*object, "Name", {0, -90}, {Width - 20, 50}, 30, white);
  card->_rewardNumTMP = ViewBuilder::Label(*object, "Amount", {0, -135}, {Width - 20, 50}, 40, white);
  // Hook and lock share the spot at 95, 135 (250 / 2 - 30 and 330 / 2 - 30), which works because
  // Setup shows at most one of them.
  card->_hookTrans = engine::Ref<engine::SceneObject>(
      &ViewBuilder::Picture(*object, "Hook", {Width / 2 - 30, Height / 2 - 30}, {56, 56}, {0.3f, 0.8f, 0.3f, 1.0f})->sceneObject());
  ViewBuilder::Label(*card->_hookTrans, "Tick", {0, 0}, {56, 56}, 40, white, "v");
  card->_lockTrans = engine::Ref<engine::SceneObject>(
      &ViewBuilder::Picture(*object, "Lock", {Width / 2 - 30, Height / 2 - 30}, {56, 56}, {0.4f, 0.4f, 0.45f, 1.0f})->sceneObject());
  ViewBuilder::Picture(*card->_lockTrans, "Shackle", {0, 22}, {30, 20}, {0.7f, 0.7f, 0.75f, 1.0f});
  return card;
}

}  // namespace game
