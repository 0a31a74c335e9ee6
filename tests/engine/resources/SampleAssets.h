#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetLoaders.h"

// A settings record as the game writes them.
struct SampleSettings {
  std::string title = "none";
  int level = 1;
  std::vector<double> rates;
  template <class V>
  void Fields(V& v) {
    v("title", title);
    v("level", level);
    v("rates", rates);
  }
};

// A type nobody registered a loader for.
struct Unloadable {};
