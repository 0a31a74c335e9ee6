#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class DialogBase;
class ScreenManager;

// A flow of the interface: the code that decides when its dialogs open, a component beside the
// screen manager on the interface root. The screen manager tells each flow when the screens are
// ready and when they are torn down (a season change, a town switch, a soft restart), so a flow
// follows its services in between; and when a dialog has finished closing, before the closed
// hook. Flows live in the features' folders; the start-up puts them on the root.
class ScreenFlow : public engine::Component {
 public:
  virtual void OnScreensReady() {}
  virtual void OnScreensTornDown() {}
  // openedBeforeTearDown: the dialog was opened before the last tear-down, so what it shows may
  // be gone.
  virtual void OnDialogFinished(DialogBase& /*dialog*/, bool /*openedBeforeTearDown*/) {}

 protected:
  // The screen manager beside the flow, looked up once; none once it is gone.
  ScreenManager* Screens() const;

 private:
  mutable engine::Ref<ScreenManager> _screens;
};

}  // namespace game
