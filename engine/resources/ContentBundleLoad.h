#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/resources/ContentBundle.h"

namespace engine {

// Opening a content bundle over frames: the manifest in the first step, then a share of its
// entries checked per frame. `bundle` is set once done, or stays none when the bundle could
// not be opened.
class ContentBundleLoad : public AsyncOperation {
 public:
  explicit ContentBundleLoad(std::filesystem::path folder);

  const std::shared_ptr<ContentBundle>& bundle() const { return bundle_; }

  // Entries checked per frame: a check is one file-system look-up, so a bundle of a few dozen
  // assets loads in one step and only a large one spreads over frames.
  static constexpr std::size_t kEntriesPerStep = 64;

 protected:
  bool Step() override;

 private:
  friend class ContentBundle;

  std::filesystem::path folder_;
  std::optional<std::vector<ContentBundle::Entry>> listed_;
  std::vector<ContentBundle::Entry> checked_;
  std::size_t next_ = 0;
  std::shared_ptr<ContentBundle> bundle_;
};

}  // namespace engine
