#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/screens/ads/AdListener.h"
#include "game/ui/DialogBase.h"

namespace game {

// Waits for a rewarded video while it counts down from 5: a video that becomes ready is played
// for the place at once and the dialog closes; otherwise it gives up, shows that for a second
// and closes, 7 s after it opened, without a word to the listener.
class AdsLoadDialog : public DialogBase {
 public:
  static constexpr const char* TemplatePath = "Prefabs/Dialogs/AdsLoadDialog";
  static constexpr int LoadCountDownSeconds = 5;

  engine::Ref<engine::SceneObject> _loadingState;
  engine::Ref<engine::SceneObject> _loadEndState;
  engine::Ref<engine::Text> _timeTMP;

  // Opens the dialog for the place and the listener of its video.
  static AdsLoadDialog* ShowAdsLoading(const std::string& places, AdListener adListener);
  // The dialog's view: its panel, the counting-down view and the given-up view.
  static void BuildTemplate(engine::SceneObject& root);

  void SetUp(const std::string& places, AdListener adListener);
  bool hasVideoAds() const;

 protected:
  void OnDestroy() override;

 private:
  engine::Routine CountDown();
  void OnAdVideoStatusUpdating(bool isReady);

  int _loadCountDownTime = LoadCountDownSeconds;
  std::string _places;
  AdListener _adListener;
  engine::RoutineHandle _countDown;
  engine::Event<bool>::Token _statusToken = 0;
};

}  // namespace game
