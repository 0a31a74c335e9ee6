#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// A frame-by-frame picture on the image of its object, looping loopTimes times (-1: without end).
// OnLoopBegin is raised whenever a run starts on frame 0, OnLoopEnd whenever one passes its last frame.
class SequenceSprite : public engine::Component {
 public:
  std::size_t SpriteCount() const { return SpriteFrames.size(); }
  void Stop();
  void RePlay();
  void RePlayOnce();
  void Reset();
  void SetloopIntervalTime(float seconds) { loopIntervalTime = seconds; }
  float LoopIntervalTime() const { return loopIntervalTime; }
  int Index() const { return index; }
  bool IsRunning() const { return isRunning; }

  std::vector<std::shared_ptr<const engine::Sprite>> SpriteFrames;
  float interval = 0.1f;
  int loopTimes = -1;
  engine::Event<> OnLoopBegin;
  engine::Event<> OnLoopEnd;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;

 private:
  void Step();
  void Show(int frame);

  bool isRunning = true;
  float loopIntervalTime = 0;
  float nextFrame = 0;
  int index = 0;
  engine::Ref<engine::Image> mSprite;
};

}  // namespace game
