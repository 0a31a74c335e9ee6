/*
 * Holds references to the game's audio clips, gives each out as a shared pointer to its asset, and
 * names each one for a visitor.
 */
#pragma once

#include <memory>

#include "game/core/ResourcesReferenceAudioClip.h"

namespace game {

// The clips of the game: two music loops and three effects.
struct AudioSetting {
  ResourcesReferenceAudioClip _mapMusicLoop;
  ResourcesReferenceAudioClip _bossFightMusicLoop;
  ResourcesReferenceAudioClip _arrestedMusicLoop;
  ResourcesReferenceAudioClip _build;
  ResourcesReferenceAudioClip _buttonClick;

  std::shared_ptr<const engine::AudioClip> MapMusicLoop() const { return _mapMusicLoop.asset(); }
  std::shared_ptr<const engine::AudioClip> BossFightMusicLoop() const { return _bossFightMusicLoop.asset(); }
  std::shared_ptr<const engine::AudioClip> ArrestedMusicLoop() const { return _arrestedMusicLoop.asset(); }
  std::shared_ptr<const engine::AudioClip> Build() const { return _build.asset(); }
  std::shared_ptr<const engine::AudioClip> ButtonClick() const { return _buttonClick.asset(); }

  // The visitor gets each reference with a text key equal to the member's name. A clip added to
  // the struct needs a line here too, and a changed key no longer matches data kept under the old
  // one.
  template <class V>
  void Fields(V& v) {
    v("_mapMusicLoop", _mapMusicLoop);
    v("_bossFightMusicLoop", _bossFightMusicLoop);
    v("_arrestedMusicLoop", _arrestedMusicLoop);
    v("_build", _build);
    v("_buttonClick", _buttonClick);
  }
};

}  // namespace game
