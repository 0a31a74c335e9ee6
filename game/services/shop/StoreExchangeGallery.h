#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/TimerService.h"
#include "game/services/shop/StoreGalleryCardInfo.h"

namespace game {

// The card exchange of the store: three cards for cola, drawn again every 2 hours, each card's
// price rising with each exchange. Follows the current town's saved gallery record. Main thread.
class StoreExchangeGallery {
 public:
  static constexpr int GalleryIntervalTimeInHours = 2;
  static constexpr int HighlyPriorityCharacterCount = 3;

  enum class ExchangeResult : int { Done = 0, NotEnoughCola = 1, NotOffered = 2 };

  // Refreshes at once.
  StoreExchangeGallery();
  ~StoreExchangeGallery();
  StoreExchangeGallery(const StoreExchangeGallery&) = delete;
  StoreExchangeGallery& operator=(const StoreExchangeGallery&) = delete;

  const std::vector<std::shared_ptr<StoreGalleryCardInfo>>& StoreGalleryCardInfos() const {
    return _storeGalleryCardInfos;
  }
  TimeSpan RemainTimeSpan() const;

  // Draws new cards when due, else shows the saved ones; arms the refresh; raises the event.
  void RefreshGalleryState();
  ExchangeResult ExchangeCard(const StoreGalleryCardInfo& card);
  // Brings the next refresh the hours nearer.
  void SkipTime(float hours);

  // The price of an offered card; none for a card the gallery does not offer.
  static std::optional<StoreGalleryItemConfig> GetStoreGalleryConfig(StoreGalleryPropItemData& record);

  engine::Event<> OnStoreGalleryRefreshed;

 private:
  std::vector<std::shared_ptr<StoreGalleryCardInfo>> GenerateStoreGalleryCardInfos();
  // The main town's candidates: season managers, then map business cards, then the main character.
  static std::vector<std::shared_ptr<StoreGalleryPropItemData>> HighlyPriorityCardSet();
  // The event town's candidates, drawn by weight.
  static std::vector<std::shared_ptr<StoreGalleryPropItemData>> WeightCardSet();
  void ScheduleTradeRefreshTimer(DateTime refreshTime);

  std::vector<std::shared_ptr<StoreGalleryCardInfo>> _storeGalleryCardInfos;
  TimerService::TaskPtr _storeGalleryRefreshTimer;
};

}  // namespace game
