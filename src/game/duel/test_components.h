#pragma once

#include <string>

#include "engine/scene/component.h"

/// Components for scenes in which a developer tries something out. The game uses none of them.
namespace edgewise {

class Player;
class PowerBar;

/// An arrow that runs to and fro between two anchors: another idea for the power bar.
class NewControl final : public Component {
 public:
  void ActiveBar();
  void OnTap() { KillTweens(arrow); }

  Ref<SceneObject> arrow, firstAnchor, secAnchor;
  float speed = 1;
  /// 1 heads for the first anchor.
  int dir = 0;

  EDGEWISE_FIELDS(NewControl, (Component), arrow, firstAnchor, secAnchor, speed, dir)
};

/// Runs the power bar and the arrow side by side.
class TestControl final : public Component {
 public:
  void ONTap();
  void ACtive();

  Ref<PowerBar> powerBar;
  Ref<NewControl> newControl;

 private:
  void OnStart() override;

  EDGEWISE_FIELDS(TestControl, (Component), powerBar, newControl)
};

/// Arms two fighters, for looking at effects.
class TestFXManager final : public Component {
 public:
  Ref<Player> player1, player2;

 private:
  void OnStart() override;

  EDGEWISE_FIELDS(TestFXManager, (Component), player1, player2)
};

/// A dummy that falls after a few hits, and stands again on Escape.
class SwordCharacter final : public Component {
 public:
  void GetHit(const std::string& clip, int index);

 private:
  void OnUpdate() override;
  void Play(const std::string& state);

  EDGEWISE_FIELDS(SwordCharacter, (Component))
};

// These only mark their objects.
class ZororoCharacter final : public Component {
  EDGEWISE_FIELDS(ZororoCharacter, (Component))
};
class Enemy final : public Component {
  EDGEWISE_FIELDS(Enemy, (Component))
};
class CheatBtn final : public Component {
  EDGEWISE_FIELDS(CheatBtn, (Component))
};
class SlashFxManager final : public Component {
  EDGEWISE_FIELDS(SlashFxManager, (Component))
};
class WinLosePanel final : public Component {
  EDGEWISE_FIELDS(WinLosePanel, (Component))
};

}  // namespace edgewise
