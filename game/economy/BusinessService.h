#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "game/economy/AwayReward.h"
#include "game/economy/Business.h"
#include "game/economy/GalleryBusiness.h"
#include "game/core/Singleton.h"

namespace game {

// The business cards of the town in play and the businesses of its current season's map;
// rebuilt at start-up, at every town switch and at the season move. Pays the offline earnings
// of automated businesses on start, resume and town switch. Main thread only.
class BusinessService : public Singleton<BusinessService> {
 public:
  // Start-up, first of the services: both rebuilds, and the player data's slots for card look-ups,
  // the town switch, the season move and the resume.
  void Initialize();
  // The pause handler: a valid resume (false) pays the offline earnings.
  void OnPause(bool pause);
  void ResumeBusiness();
  void RefreshGalleryBusinesses();
  void RefreshActiveBusinesses();
  void HandleContentChanged();
  // The season move: fresh map businesses, no milestone products, no away reward.
  void ResetOnAscension();

  Business* FindBusinessInMapById(int id) const;
  GalleryBusiness* FindBusinessInGalleryById(int id) const;
  bool IsBusinessInMap(int id) const { return FindBusinessInMapById(id) != nullptr; }

  // New lists each call, in card order.
  std::vector<Business*> ActiveBusinessesInMap() const;
  std::vector<GalleryBusiness*> AllGalleryBusinesses() const;
  std::vector<GalleryBusiness*> CurrentSeasonGalleryBusinesses() const;
  std::vector<GalleryBusiness*> FutureSeasonGalleryBusinesses() const;
  std::vector<GalleryBusiness*> UnlockedGalleryBusinesses() const;

  // Only automated businesses count.
  double BusinessesPerSecondRevenue() const;
  const std::optional<game::AwayReward>& AwayReward() const { return _awayReward; }

  // Raised before the offline cash is added.
  engine::Event<const game::AwayReward&> OnObtainedAwayReward;
  engine::Event<const std::vector<Business*>&> OnActiveBusinessesChanged;

 private:
  // Businesses refer to their cards: they go first whenever the cards are rebuilt.
  void DropActiveBusinesses();

  // Declared before the businesses, which go first at destruction.
  std::vector<std::unique_ptr<GalleryBusiness>> _galleryBusinesses;
  std::unordered_map<int, GalleryBusiness*> _galleryBusinessDictionary;
  // Shared with an operation of a business under way, which may outlive a rebuild from its own
  // event.
  std::vector<std::shared_ptr<Business>> _activeBusinesses;
  std::unordered_map<int, Business*> _activeBusinessDic;
  std::optional<game::AwayReward> _awayReward;
  bool _firstTimeResumeBusiness = true;
};

}  // namespace game
