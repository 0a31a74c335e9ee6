#pragma once

#include <string>

#include "engine/app/Application.h"
#include "engine/templates/Templates.h"
#include "game/core/TaskManager.h"
#include "game/economy/EconomyContext.h"
#include "game/player/UserData.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/UIResourceDefine.h"
#include "tests/game/ui/UiTestFixture.h"

namespace game::testing {

// A dialog of type T that opens and closes at once, so a flow's steps can be read frame by frame.
template <class T>
void Quiet(engine::SceneObject& root, DialogID id) {
  engine::Ref<T> dialog = root.AddComponent<T>();
  dialog->_dialogId = id;
  dialog->_playOpenAnim = dialog->_playCloseAnim = false;
}

// The interface root with the flow of type F beside its screen manager, over a fresh player.
template <class F>
class FlowTest : public UiTestFixture {
 protected:
  void SetUp() override {
    UiTestFixture::SetUp();
    EconomyContext::Current() = EconomyContext{};
    EconomyContext::Current().userData = &user;
    manager = &UIRoot();
    flow = manager->sceneObject().AddComponent<F>().Get();
  }
  void TearDown() override {
    UiTestFixture::TearDown();
    EconomyContext::Current() = EconomyContext{};
  }

  template <class T>
  static void Register(DialogID id) {
    engine::Templates::Register(std::string(UIResourceDefine::GetDialogPath(id)),
                                [id](engine::SceneObject& root) { Quiet<T>(root, id); });
  }
  void BuildScreens() {
    TaskManager::CreateTask(manager->RebuildScreens())->Start();
    engine::Application::RunFrames(3);
    manager->AfterScreensInited();
  }

  UserData user;
  ScreenManager* manager = nullptr;
  F* flow = nullptr;
};

}  // namespace game::testing
