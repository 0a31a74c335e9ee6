#include "game/screens/ads/TestAdOverlay.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ViewBuilder.h"
#include "platform/ads/StandInAdScreen.h"

namespace game {
namespace {

constexpr engine::Color BackgroundColor{0.08f, 0.08f, 0.12f, 1.0f};
constexpr engine::Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color CountdownColor{1.0f, 0.8f, 0.2f, 1.0f};
constexpr engine::Color CloseColor{0.85f, 0.25f, 0.2f, 1.0f};

}  // namespace

void TestAdOverlay::OnCreate() { Build(); }

void TestAdOverlay::Build() {
  engine::SceneObject& root = sceneObject();
  engine::RectTransform::Of(root)->Stretch();
  engine::Ref<engine::Canvas> canvas = root.AddComponent<engine::Canvas>();
  canvas->sortingLayerName = SortingLayer;
  canvas->sortingOrder = SortingOrder;

  // The ad sits in a child so that it can be hidden while the root stays active and keeps
  // receiving updates.
  _adView = engine::SceneObject::Create("TestAd", engine::Ref<engine::SceneObject>(&root));
  engine::RectTransform::Of(*_adView)->Stretch();
  // The ad takes every touch, as a real one does.
  _adView->AddComponent<engine::Image>()->color = BackgroundColor;
  ViewBuilder::Label(*_adView, "Title", {0, 300}, {900, 120}, 64, TextColor, "Test ad");
  _networkText = ViewBuilder::Label(*_adView, "Network", {0, 160}, {900, 120}, 72, TextColor, "");
  _countdownText = ViewBuilder::Label(*_adView, "Countdown", {0, -80}, {400, 240}, 180, CountdownColor, "");
  _closeBtn = ViewBuilder::Button(*_adView, "CloseButton", {420, 820}, {140, 140}, CloseColor);
  ViewBuilder::Label(_closeBtn->sceneObject(), "Label", {0, 0}, {120, 120}, 72, TextColor, "X");
  // Only the screen's state changes here; the view follows once IsShowing turns false.
  _closeBtn->onClick.Add([] { platform::StandInAdScreen::Instance().Close(); });
  _adView->SetActive(false);
}

void TestAdOverlay::OnUpdate() {
  const platform::StandInAdScreen& screen = platform::StandInAdScreen::Instance();
  // Compares before writing, as do the steps below, so an unchanged state does not touch the view.
  if (_adView->activeSelf() != screen.IsShowing()) {
    _adView->SetActive(screen.IsShowing());
  }
  // Nothing below matters while hidden; the texts are refreshed in the same update that shows the
  // view again, so the previous ad's values do not linger.
  if (!screen.IsShowing()) {
    return;
  }
  const std::string network = screen.Network();
  if (_networkText->text != network) {
    _networkText->text = network;
  }
  // Compared as text, so the label is written only when the number changes, such as from 3 to 2.
  const std::string left = std::to_string(screen.SecondsLeft());
  if (_countdownText->text != left) {
    _countdownText->text = left;
  }
  // The button is missing, not just disabled, until the screen allows closing.
  if (_closeBtn->sceneObject().activeSelf() != screen.CanClose()) {
    _closeBtn->sceneObject().SetActive(screen.CanClose());
  }
}

}  // namespace game
