#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

struct FigureData;
class SpriteSheet;

// Plays a figure's named animations (FigureData) on its object: sprite frames on its image
// and part curves on the objects below, looping or once, at timeScale. The colour tints
// every graphic of the figure, alpha included.
class FigureAnimation : public Component {
 public:
  std::shared_ptr<const FigureData> data;
  std::shared_ptr<const SpriteSheet> sprites;
  float timeScale = 1.0f;
  Color color = Color::white();
  // Raised with the animation's name when a non-looping animation reaches its end.
  Event<const std::string&> onComplete;

  // False (nothing changes) for an unknown name. Starting the playing one again restarts it.
  bool SetAnimation(std::string_view name, bool loop);
  const std::string& currentAnimation() const { return current_; }
  bool isComplete() const { return complete_; }
  float time() const { return time_; }
  // The frame shown now, -1 without frames.
  int frameIndex() const;

  void Step(float seconds);

  // The figure, settings and animation chosen; the copy plays it from its start.
  void CopyStateFrom(const Component& original) override;

 protected:
  void OnUpdate() override;

 private:
  void Apply();

  std::string current_;
  bool loop_ = true;
  bool complete_ = false;
  float time_ = 0.0f;
};

}  // namespace engine
