#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/online/backend/LeaderBoardAPI.h"

namespace engine {
class Image;
class RawImage;
class SceneObject;
class Text;
class Texture;
}  // namespace engine

namespace game {

// One row of the event leaderboard: rank, profile picture, name and score, drawn in the first
// place's, the player's own or the other rows' style. Names from the backend are plain text.
class LeaderboardItem : public engine::Component {
 public:
  enum class Style { TopOne, Self, Other };

  engine::Ref<engine::Text> _rankTMP;
  engine::Ref<engine::Text> _nameTMP;
  engine::Ref<engine::Text> _scoreTMP;
  engine::Ref<engine::Image> _itemBackground;
  engine::Ref<engine::Image> _scoreBackground;
  engine::Ref<engine::Image> _rankNumBackground;
  engine::Ref<engine::SceneObject> _topOneTag;
  engine::Ref<engine::Image> _selfTag;
  engine::Ref<engine::SceneObject> _headObject;
  engine::Ref<engine::Image> _headBackground;
  engine::Ref<engine::Image> _emptyHeadIcon;
  engine::Ref<engine::RawImage> _headImage;

  // Draws the row; nothing without data.
  void RefreshItem(const LeaderBoardTopListInfo* data);
  // Shows the picture object exactly when there is a picture.
  void RefreshFBHead(const std::shared_ptr<engine::Texture>& texture);
  const std::optional<LeaderBoardTopListInfo>& Data() const { return _data; }

  // The first place wins over the player's own row.
  static Style StyleOf(const LeaderBoardTopListInfo& data, const std::string& userId);

  // The row template's builder (friends: the friends board's row).
  static engine::Ref<engine::SceneObject> Build(engine::SceneObject& parent, bool friends);
  static constexpr float RowHeight = 170.0f;

 protected:
  void OnCreate() override;
  // The score label's text; none hides the label.
  virtual std::optional<std::string> ScoreText(const LeaderBoardTopListInfo& data) const;

 private:
  std::optional<LeaderBoardTopListInfo> _data;
};

// A row of the friends board: the score is the season reached.
class FriendboardItem : public LeaderboardItem {
 protected:
  std::optional<std::string> ScoreText(const LeaderBoardTopListInfo& data) const override;
};

}  // namespace game
