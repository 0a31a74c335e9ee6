#pragma once

#include <optional>
#include <string>

#include "game/online/backend/UserSummaryData.h"

namespace game {

// One saved progress as the cloud save carries it: its summary and the save text.
struct UploadData {
  std::optional<UserSummaryData> summary;
  std::string content;
  template <class V>
  void Fields(V& v) {
    v("summary", summary);
    v("content", content);
  }
};

}  // namespace game
