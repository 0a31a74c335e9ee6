#pragma once

#include <string>

#include "game/player/UserSummaryData.h"

namespace game {

// The cloud upload: the summary and the save text of the whole player data (the file's form).
struct UploadData {
  UserSummaryData summary;
  std::string content;

  template <class V>
  void Fields(V& v) {
    v("summary", summary);
    v("content", content);
  }
};

}  // namespace game
