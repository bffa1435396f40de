#pragma once

#include <algorithm>

#include "app/boot_loader.h"
#include "core/views/dialog_manager.h"
#include "core/views/view_manager.h"
#include "engine/render/graphics.h"
#include "engine/ui/hit_test.h"
#include "support/test_engine.h"

namespace edgewise::test {

/// Boots the real game and plays it as a player does. Set `options` and Restart() first to change settings.
class GameTest : public EngineTest {
 protected:
  /// Returns once the scene is there and the loading view has gone.
  void BootInto(const std::string& scene = "BattleScene") {
    Boot(scene);
    const auto hasArrived = [] { return Scene::Current().Name() != "Boot" && !IsShowing("Loading"); };
    ASSERT_TRUE(StepUntil([&] { return engine->HasQuit() || hasArrived(); }, 5)) << engine->LastFault();
    ASSERT_FALSE(engine->Failure()) << *engine->Failure();
  }

  /// Starts again with a duel on every fourth level too.
  void SwitchFruitGameOff() {
    options.settingOverrides.push_back("GameConfig.darezFruitConfig.isEnableDarezFruit=false");
    Restart();
  }

  /// Whether the view or dialog of that name is on screen, also on its way out.
  static bool IsShowing(std::string_view name) {
    return std::ranges::any_of(Scene::FindAll<BaseView>(),
                               [&](const auto& screen) { return screen->name == name; });
  }

  static bool ShowsText(std::string_view text) { return std::ranges::count(VisibleTexts(), text) > 0; }

  /// Where a tap reaches the button whose path ends so, if it does now.
  static std::optional<Vec2> FindButton(std::string_view pathEnd) {
    for (const ReachableButton& button : ReachableButtons()) {
      if (button.path.ends_with(pathEnd)) return button.windowPosition;
    }
    return std::nullopt;
  }

  /// Waits for the button, and taps it.
  [[nodiscard]] bool TapButton(std::string_view pathEnd, double waitSeconds = 30) {
    if (!StepUntil([&] { return FindButton(pathEnd).has_value(); }, waitSeconds)) return false;
    Tap(*FindButton(pathEnd));
    return true;
  }

  /// For looking at a moment of a test.
  static void SaveShot(const std::filesystem::path& file) { SavePng(Graphics::Current().Screenshot(), file); }
};

}  // namespace edgewise::test
