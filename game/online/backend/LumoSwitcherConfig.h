/*
 * Lists feature switches as optional records with a single flag.
 */
#pragma once

#include <optional>

namespace game {

struct LumoSingleSwitcher {
  bool enable = false;
  template <class V>
  void Fields(V& v) {
    v("enable", enable);
  }
};

// Feature switches; read by nothing.
struct LumoSwitcherConfig {
  // Each switch has three states: absent, present and off, present and on. Testing only the
  // optional would take a switch that is off for one that is on, so enable must be read as well.
  std::optional<LumoSingleSwitcher> special_home, harmless_style, redeem, rank, restore, feedback, reward_reminder,
      bgm, show_restore, bomb_click, bomb_click_android_fakeios;
  template <class V>
  void Fields(V& v) {
    v("special_home", special_home);
    v("harmless_style", harmless_style);
    v("redeem", redeem);
    v("rank", rank);
    v("restore", restore);
    v("feedback", feedback);
    v("reward_reminder", reward_reminder);
    v("bgm", bgm);
    v("show_restore", show_restore);
    v("bomb_click", bomb_click);
    v("bomb_click_android_fakeios", bomb_click_android_fakeios);
  }
};

}  // namespace game
