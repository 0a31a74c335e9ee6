#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogBase.h"
#include "game/ui/Switcher.h"
#include "game/ui/UIButtonPro.h"

namespace game {

class AccountChannel;

// The settings dialog: sound and music switches (stored with the player's settings), the user
// id and app version, Facebook log-in and log-out, the data-recovery notice and the way into
// the feedback dialog.
class OptionsDialog : public DialogBase {
 public:
  // Where the feedback button goes when the Facebook buttons are hidden.
  static constexpr engine::Vector3 FeedbackPositionWithoutFacebook{184.85f, 276.24f, 0.0f};
  static constexpr const char* ProductName = "Tycoon";

  engine::Ref<UIButtonPro> CloseBtn;
  engine::Ref<UIButtonPro> FeedbackButton;
  engine::Ref<UIButtonPro> FaceBookLoginButton;
  engine::Ref<engine::Text> _faceBookStateText;
  engine::Ref<UIButtonPro> SaveLoadButton;
  engine::Ref<engine::Text> _userIdText;
  engine::Ref<engine::Text> _versionText;
  engine::Ref<UIButtonPro> _soundButton;
  engine::Ref<UIButtonPro> _musicButton;
  engine::Ref<Switcher> _soundSwitch;
  engine::Ref<Switcher> _musicSwitch;
  engine::Ref<engine::SceneObject> _feedbackRedDot;

  void Setup();

  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void OnDestroy() override;

 private:
  void RefreshFacebookLabel(bool bound);
  void OnSaveLoadClicked();

  AccountChannel* _account = nullptr;
  engine::Event<bool>::Token _bindToken = 0;
};

}  // namespace game
