#pragma once

#include <cstddef>

namespace engine {

// Where a module's per-frame work plugs into the frame loop (Application::AddFrameHook).
enum class FrameStage : std::size_t {
  Input,      // start of the frame, before OnUpdate: input, network transfers, platform callbacks
  Animation,  // after OnLateUpdate: tweens and animators
  Layout,     // UI layout, after animation moved things
  Render,     // drawing, last before the end-of-frame waits
};

inline constexpr std::size_t kFrameStageCount = 4;

}  // namespace engine
