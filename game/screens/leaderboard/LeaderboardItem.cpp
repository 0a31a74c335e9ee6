/*
 * Draws one leaderboard row and builds the template for it. Build assembles the scene objects and
 * stores references to them in the component. RefreshItem then takes a backend entry, picks a
 * style from its rank and user id, and uses that style to select the skin keys that become the
 * row's sprites and colours. The score text goes through the virtual ScoreText, which is where the
 * friends row differs. The profile picture arrives separately through RefreshFBHead; RefreshItem
 * does not touch it.
 */
#include "game/screens/leaderboard/LeaderboardItem.h"

#include <charconv>

#include "engine/core/StringFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/FormatUtils.h"
#include "game/player/UserData.h"
#include "game/ui/UIConfigService.h"
#include "game/ui/ViewBuilder.h"
#include "game/ui/settings/SkinColorSetting.h"
#include "game/ui/settings/SkinSpriteSetting.h"

namespace game {
namespace {

// The skin keys of a row's parts by style, with the placeholder colours a skin without them
// leaves.
struct SkinKey {
  const char* key;
  engine::Color fallback;
};

// One style's complete set of keys. KeysOf fills it by position, so reordering these fields means
// reordering every entry there too.
struct StyleKeys {
  SkinKey rankNumBackground;
  SkinKey scoreBackground;
  SkinKey name;
  SkinKey rowBackground;
  SkinKey headBackground;
  SkinKey emptyHead;
};

// The Self and Other styles share these two greys for the head; the first place has its own
// colours.
constexpr engine::Color HeadGrey{0.8f, 0.8f, 0.85f, 1.0f};
constexpr engine::Color EmptyHeadGrey{0.55f, 0.55f, 0.62f, 1.0f};

// Indexed by the numeric value of LeaderboardItem::Style, so the entries must keep the enum's
// order: TopOne 0, Self 1, Other 2. A new style needs its entry at the matching position.
constexpr StyleKeys KeysOf[] = {
    {{"bg_item_leaderboard_topone_ranknum", {0.9f, 0.55f, 0.1f, 1.0f}},
     {"bg_item_leaderboard_topone_cashnum", {0.9f, 0.55f, 0.1f, 1.0f}},
     {"bg_item_leaderboard_topone_name", ViewBuilder::InkColor},
     {"bg_item_leaderboard_topone", {0.99f, 0.86f, 0.45f, 1.0f}},
     {"topone_head_icon_bg_color", {1.0f, 0.93f, 0.7f, 1.0f}},
     {"topone_head_empty_icon_color", {0.85f, 0.6f, 0.2f, 1.0f}}},
    {{"bg_item_leaderboard_self_ranknum", {0.3f, 0.6f, 0.25f, 1.0f}},
     {"bg_item_leaderboard_self_cashnum", {0.3f, 0.6f, 0.25f, 1.0f}},
     {"bg_item_leaderboard_self_name", ViewBuilder::InkColor},
     {"bg_item_leaderboard_self", {0.7f, 0.9f, 0.6f, 1.0f}},
     {"self_head_icon_bg_color", HeadGrey},
     {"self_head_empty_icon_color", EmptyHeadGrey}},
    {{"bg_item_leaderboard_other_ranknum", {0.42f, 0.48f, 0.65f, 1.0f}},
     {"bg_item_leaderboard_other_cashnum", {0.42f, 0.48f, 0.65f, 1.0f}},
     {"bg_item_leaderboard_other_name", ViewBuilder::InkColor},
     {"bg_item_leaderboard_other", {0.94f, 0.94f, 0.98f, 1.0f}},
     {"other_const_head_icon_bg_color", HeadGrey},
     {"other_head_empty_icon_color", EmptyHeadGrey}},
};

// Succeeds only when the entire text is one number that fits the type. "12" passes; "12x" stops
// before the x and fails, as does an empty text. In the "12x" case value already holds 12, so
// callers must check the result before using it.
template <class Number>
bool ParseWhole(const std::string& text, Number& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc{} && stop == end;
}

// A missing colour setting and a key absent from it end the same way, in the key's fallback
// colour.
engine::Color SkinColor(const SkinKey& key) {
  const auto setting = UIConfigService::Instance().SkinColorSetting();
  const SettingsColor* color = setting ? setting->_colorSettingDictionary.Find(key.key) : nullptr;
  return color ? engine::Color(*color) : key.fallback;
}

// The skin's sprite of the key, else the placeholder colour.
void TakeSkinSprite(const engine::Ref<engine::Image>& image, const SkinKey& key) {
  if (!image) {
    return;
  }
  const auto setting = UIConfigService::Instance().SkinSpriteSetting();
  if (auto sprite = setting ? setting->GetSpriteByKey(key.key) : nullptr) {
    image->sprite = std::move(sprite);
    // White leaves the sprite untinted; a fallback colour from an earlier refresh would otherwise
    // still tint it.
    image->color = engine::Color::white();
  } else {
    image->color = key.fallback;
  }
}

void Paint(const engine::Ref<engine::Image>& image, const SkinKey& key) {
  if (image) {
    image->color = SkinColor(key);
  }
}

// Empty when there is no user data. StyleOf and RefreshItem both treat an empty id as matching no
// row.
std::string PlayerId() {
  UserData* user = UIConfigService::CurrentUserData();
  return user ? user->UserId() : std::string();
}

}  // namespace

// With user id "a", an entry of "a" at rank 1 gives TopOne, at rank 5 gives Self, and an entry of
// "b" at rank 5 gives Other.
LeaderboardItem::Style LeaderboardItem::StyleOf(const LeaderBoardTopListInfo& data, const std::string& userId) {
  if (data.rank == 1) {
    return Style::TopOne;
  }
  return !userId.empty() && data.user_id == userId ? Style::Self : Style::Other;
}

// Gives a row without a background sprite the Self look until RefreshItem chooses the real style.
// A sprite already set is kept.
void LeaderboardItem::OnCreate() {
  if (_itemBackground && !_itemBackground->sprite) {
    TakeSkinSprite(_itemBackground, KeysOf[static_cast<int>(Style::Self)].rowBackground);
  }
}

// Both parts must parse, the number as a double and the unit as an int. "12.5" with "3" is
// formatted from 12.5 and unit 3, while a unit of "3.0" stops at the point and gives no text.
std::optional<std::string> LeaderboardItem::ScoreText(const LeaderBoardTopListInfo& data) const {
  double number = 0;
  int unit = 0;
  if (!ParseWhole(data.score_number_part, number) || !ParseWhole(data.score_unit_part, unit)) {
    return std::nullopt;
  }
  return FormatUtils::BigNumberToString(number, unit, 2);
}

// Reads only the number part, as an int: "7" becomes "Season 7" and "7.5" gives no text. The unit
// part is ignored.
std::optional<std::string> FriendboardItem::ScoreText(const LeaderBoardTopListInfo& data) const {
  int season = 0;
  if (!ParseWhole(data.score_number_part, season)) {
    return std::nullopt;
  }
  return engine::Format("Season {0}", season);
}

void LeaderboardItem::RefreshItem(const LeaderBoardTopListInfo* data) {
  if (!data) {
    return;
  }
  // A copy, so Data() stays valid after the caller's entry is gone.
  _data = *data;
  const std::string userId = PlayerId();
  // Worked out apart from the style, because a player in first place gets the TopOne style and
  // must still show the self tag.
  const bool self = !userId.empty() && data->user_id == userId;
  const StyleKeys& keys = KeysOf[static_cast<int>(StyleOf(*data, userId))];
  Paint(_rankNumBackground, keys.rankNumBackground);
  Paint(_scoreBackground, keys.scoreBackground);
  if (_nameTMP) {
    _nameTMP->color = SkinColor(keys.name);
    _nameTMP->text = data->DisplayUserName();
  }
  TakeSkinSprite(_itemBackground, keys.rowBackground);
  if (_topOneTag) {
    _topOneTag->SetActive(data->rank == 1);
  }
  if (_rankTMP) {
    _rankTMP->text = std::to_string(data->rank);
  }
  if (_scoreTMP) {
    const auto score = ScoreText(*data);
    _scoreTMP->sceneObject().SetActive(score.has_value());
    _scoreTMP->text = score.value_or("");
  }
  if (_selfTag) {
    _selfTag->sceneObject().SetActive(self);
  }
  Paint(_headBackground, keys.headBackground);
  Paint(_emptyHeadIcon, keys.emptyHead);
}

// RefreshItem leaves the picture as it was, so a row reused for another player needs this call as
// well, with null to hide the old picture.
void LeaderboardItem::RefreshFBHead(const std::shared_ptr<engine::Texture>& texture) {
  if (_headObject) {
    _headObject->SetActive(texture != nullptr);
  }
  if (_headImage) {
    _headImage->texture = texture;
  }
}

// Returns the row object with its component already wired. Both kinds of row share this layout;
// the friends flag only decides which component class is attached.
engine::Ref<engine::SceneObject> LeaderboardItem::Build(engine::SceneObject& parent, bool friends) {
  engine::Ref<engine::SceneObject> row = ViewBuilder::Child(parent, "Item", {0, 0}, {1080, RowHeight});
  engine::Ref<LeaderboardItem> item =
      friends ? engine::Ref<LeaderboardItem>(row->AddComponent<FriendboardItem>().Get()) : row->AddComponent<LeaderboardItem>();
  const engine::Color white = engine::Color::white();
  item->_itemBackground = ViewBuilder::Picture(*row, "Background", {0, 0}, {1000, RowHeight - 14}, white);
  item->_itemBackground->type = engine::Image::Type::Sliced;
  item->_rankNumBackground = ViewBuilder::Picture(*row, "RankNum", {-420, 0}, {110, 110}, white);
  // A child of the rank background, so its position is relative to that picture and it moves along
  // with it.
  item->_rankTMP = ViewBuilder::Label(item->_rankNumBackground->sceneObject(), "Rank", {0, 0}, {110, 100}, 52, white);
  item->_topOneTag = engine::Ref<engine::SceneObject>(
      &ViewBuilder::Picture(*row, "TopOne", {-470, 56}, {56, 56}, {1.0f, 0.8f, 0.15f, 1.0f})->sceneObject());
  item->_headBackground = ViewBuilder::Picture(*row, "HeadBackground", {-280, 0}, {120, 120}, white);
  item->_emptyHeadIcon = ViewBuilder::Picture(item->_headBackground->sceneObject(), "EmptyHead", {0, -10}, {70, 80}, white);
  // Same place and size as the head background. It stays hidden until RefreshFBHead delivers a
  // texture.
  item->_headObject = ViewBuilder::Child(*row, "Head", {-280, 0}, {120, 120});
  item->_headImage = item->_headObject->AddComponent<engine::RawImage>();
  item->_headObject->SetActive(false);
  item->_nameTMP = ViewBuilder::Label(*row, "Name", {-20, 0}, {360, 100}, 44, ViewBuilder::InkColor);
  // Markup typed into a player's name is shown as plain characters instead of being applied.
  item->_nameTMP->richText = false;
  item->_scoreBackground = ViewBuilder::Picture(*row, "ScoreBackground", {330, 0}, {280, 100}, white);
  item->_scoreTMP = ViewBuilder::Label(item->_scoreBackground->sceneObject(), "Score", {0, 0}, {270, 90}, 46, white);
  item->_selfTag = ViewBuilder::Picture(*row, "SelfTag", {460, 52}, {90, 44}, {0.95f, 0.45f, 0.2f, 1.0f});
  ViewBuilder::Label(item->_selfTag->sceneObject(), "You", {0, 0}, {90, 44}, 28, white, "YOU");
  item->_selfTag->sceneObject().SetActive(false);
  return row;
}

}  // namespace game
