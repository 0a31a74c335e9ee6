#include "game/ui/ScreenFlow.h"

#include "game/ui/ScreenManager.h"

namespace game {

ScreenManager* ScreenFlow::Screens() const { return GetComponent<ScreenManager>().Get(); }

}  // namespace game
