// Real X pointer and key events, sent by xdotool to the game's window on a display (under xvfb-run, for
// instance, whose screen is smaller than the 1080 x 1920 reference); skipped without a display or
// without xdotool.

#include <SDL2/SDL.h>
#include <unistd.h>

#include <cstdio>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../ui/PointerRecorder.h"
#include "WindowedUiFixture.h"
#include "engine/app/Application.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class SdlInputWindowTest : public testing::WindowedUiFixture {
 protected:
  void SetUp() override {
    WindowedUiFixture::SetUp();
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0' || std::system("command -v xdotool >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "no display or no xdotool";
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    RenderSettings settings;  // the reference size, with a window
    settings.title = "input-window-test-" + std::to_string(::getpid());
    OpenWindow(settings);
    if (HasFatalFailure()) {
      return;
    }
    // The X window by its title, once it is shown.
    if (FILE* search = ::popen(("timeout 10 xdotool search --sync --onlyvisible --name " + settings.title).c_str(), "r")) {
      char line[64] = {};
      if (std::fgets(line, sizeof line, search)) {
        xWindow_ = std::to_string(std::strtoul(line, nullptr, 10));
      }
      ::pclose(search);
    }
    ASSERT_FALSE(xWindow_.empty() || xWindow_ == "0");
  }

  // Runs xdotool; every "{}" of the command is the game's window.
  bool Xdotool(std::string command) const {
    for (auto at = command.find("{}"); at != std::string::npos; at = command.find("{}")) {
      command.replace(at, 2, xWindow_);
    }
    return std::system(("xdotool " + command + " >/dev/null 2>&1").c_str()) == 0;
  }
  // Moves the pointer to a screen point (reference pixels, y up) through the window's scaling,
  // then runs the rest of the command.
  bool PointerAt(Vector2 screen, const std::string& then = "") const {
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float scale = std::min(static_cast<float>(ww) / 1080.0f, static_cast<float>(wh) / 1920.0f);
    const float left = (static_cast<float>(ww) - 1080.0f * scale) / 2.0f;
    const float top = (static_cast<float>(wh) - 1920.0f * scale) / 2.0f;
    const int x = static_cast<int>(left + screen.x * scale);
    const int y = static_cast<int>(top + (1920.0f - screen.y) * scale);
    return Xdotool("mousemove --sync --window {} " + std::to_string(x) + " " + std::to_string(y) + " " + then);
  }
  // Steps frames until done; the events come from another process, so real time passes.
  static bool FramesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) {
        return false;
      }
      Application::StepFrame();
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }
  bool Logged(const std::string& line) const { return std::find(log_.begin(), log_.end(), line) != log_.end(); }

  std::string xWindow_;
  std::vector<std::string> log_;
};

TEST_F(SdlInputWindowTest, OpensScaledToFitTheDesktopAndCanBeResized) {
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  int ww = 0;
  int wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (desktop.h < 1920) {
    EXPECT_LE(wh, desktop.h);
    EXPECT_LE(ww, desktop.w);
    EXPECT_NEAR(static_cast<float>(ww) / static_cast<float>(wh), 1080.0f / 1920.0f, 0.01f);
  }
  EXPECT_NE(SDL_GetWindowFlags(window_) & SDL_WINDOW_RESIZABLE, 0u);
  ASSERT_TRUE(Xdotool("windowsize {} 700 600"));
  ASSERT_TRUE(FramesUntil([&] {
    SDL_GetWindowSize(window_, &ww, &wh);
    return ww == 700 && wh == 600;
  })) << ww << " x " << wh;
  // The picture fits the new height, centred: the window's middle is the screen's middle.
  const Vector2 middle = windowed_->WindowToTarget(350, 300);
  EXPECT_NEAR(middle.x, 540.0f, 2.0f);
  EXPECT_NEAR(middle.y, 960.0f, 2.0f);
}

TEST_F(SdlInputWindowTest, RealClicksAndDragsArriveAtTheirTargets) {
  int ww = 0;
  int wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  ASSERT_NE(wh, 1920) << "the window shows the reference scaled";
  AddImage("button", canvasObject, 100, 1500, 300, 200, Color::white())
      ->sceneObject()
      .AddComponent<testing::PointerRecorder>(log_, "button");
  // A 400 x 400 view (340..740, 760..1160) over content 1200 tall hanging from its top.
  Ref<SceneObject> view = SceneObject::Create("view", canvasObject);
  RectTransform::Of(*view)->sizeDelta = {400, 400};
  view->AddComponent<RectMask>();
  view->AddComponent<HitArea>();
  Ref<SceneObject> contentObject = SceneObject::Create("content", view);
  Ref<RectTransform> content = RectTransform::Of(*contentObject);
  content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1.0f};
  content->sizeDelta = {400, 1200};
  contentObject->AddComponent<Image>()->color = Color::red();
  Ref<ScrollView> scroll = view->AddComponent<ScrollView>();
  scroll->content = content;
  scroll->horizontal = false;
  scroll->inertia = false;

  // In first, so the click is not the one that focuses the window (SDL drops that one).
  ASSERT_TRUE(PointerAt({250, 1600}));
  ASSERT_TRUE(FramesUntil([&] { return Logged("button.enter"); }));
  ASSERT_TRUE(Xdotool("click 1"));
  ASSERT_TRUE(FramesUntil([&] { return Logged("button.click"); })) << ::testing::PrintToString(log_);
  EXPECT_TRUE(Logged("button.down"));

  // Up the window by 300 screen pixels in three steps, the button held: the content follows.
  ASSERT_TRUE(PointerAt({540, 900}, "mousedown 1"));
  for (const float y : {1000.0f, 1100.0f, 1200.0f}) {
    ASSERT_TRUE(PointerAt({540, y}));
    const float expected = y - 900.0f;
    ASSERT_TRUE(FramesUntil([&] { return content->anchoredPosition.y > expected - 10.0f; }))
        << y << ": " << content->anchoredPosition.y;
  }
  ASSERT_TRUE(Xdotool("mouseup 1"));
  ASSERT_TRUE(FramesUntil([&] { return !scroll->isDragging(); }));
  EXPECT_NEAR(content->anchoredPosition.y, 300.0f, 10.0f);
}

TEST_F(SdlInputWindowTest, TypedKeysEditTheFocusedField) {
  Ref<Image> background = AddImage("field", canvasObject, 100, 900, 800, 120, Color::white());
  Ref<SceneObject> textObject = SceneObject::Create("text", Ref<SceneObject>(&background->sceneObject()));
  Ref<RectTransform> textRect = RectTransform::Of(*textObject);
  textRect->anchorMin = {0, 0};
  textRect->anchorMax = {1, 1};
  textRect->sizeDelta = {};
  Ref<InputField> field = background->sceneObject().AddComponent<InputField>();
  field->textComponent = textObject->AddComponent<Text>();
  field->SetCharacterLimit(12);
  std::vector<std::string> submitted;
  field->onSubmit.Add([&](const std::string& text) { submitted.push_back(text); });

  ASSERT_TRUE(Xdotool("windowfocus --sync {}"));
  ASSERT_TRUE(PointerAt({500, 960}));
  ASSERT_TRUE(FramesUntil([] { return SDL_GetKeyboardFocus() != nullptr; }));
  ASSERT_TRUE(Xdotool("click 1"));
  ASSERT_TRUE(FramesUntil([&] { return field->isFocused(); }));

  ASSERT_TRUE(Xdotool("type --delay 20 'hello there'"));
  ASSERT_TRUE(FramesUntil([&] { return field->text() == "hello there"; })) << field->text();
  ASSERT_TRUE(Xdotool("key BackSpace BackSpace"));
  ASSERT_TRUE(FramesUntil([&] { return field->text() == "hello the"; })) << field->text();
  ASSERT_TRUE(Xdotool("key shift+Home"));
  ASSERT_TRUE(FramesUntil([&] { return field->buffer().selectedText() == "hello the"; }));
  ASSERT_TRUE(Xdotool("type --delay 20 'a long message'"));
  ASSERT_TRUE(FramesUntil([&] { return field->text() == "a long messa"; })) << field->text();
  ASSERT_TRUE(Xdotool("key Return"));
  ASSERT_TRUE(FramesUntil([&] { return !submitted.empty(); }));
  EXPECT_EQ(submitted.front(), "a long messa");
  field->DeactivateInputField();
}

}  // namespace
}  // namespace engine
