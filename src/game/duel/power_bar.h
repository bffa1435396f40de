#pragma once

#include <array>
#include <cstdint>

#include "core/audio/sfx_player.h"
#include "engine/camera/track.h"
#include "engine/render/world_text.h"
#include "game/config/power_rule.h"
#include "game/effects/pool_object.h"

namespace edgewise {

/// The highlight over one section of the power bar.
class PowerTileControl final : public Component {
 public:
  void RunAnim(Color targetColor, float time);
  void SetUp() {}

  Ref<Renderer> render;
  Color color;

  EDGEWISE_FIELDS(PowerTileControl, (Component), render, color)
};

/// The duel's timing bar: a cursor runs to and fro, and the place where a tap stops it decides the hits and
/// the damage of the hero's combo.
class PowerBar final : public Component {
 public:
  /// Empty before the bar is created.
  static Ref<PowerBar> Ins();
  static int GetHitCount(float percentPower) { return power_rule::HitCount(percentPower); }
  static std::int64_t GetDame(float percentPower, std::int64_t MaxDame) {
    return power_rule::Damage(percentPower, MaxDame);
  }

  void SetupSpeed(float speed);
  /// Shows the bar and starts the cursor at a random place. A speed of 0 keeps the level's.
  void Active(float speed);
  /// Does nothing unless the cursor runs.
  void OnTap();
  /// Hides the bar at once, and forgets a tap whose combo has not begun.
  void Cancel();
  void UpdateMaxDame(int powerBarLevel);
  /// Doubles the damage until the next Active.
  void UserPowerUp();
  /// Turns the bar to the developer's side view, or back.
  void OnChangeShader(bool isCheat);
  void DoUpdateColorLoop(int, Color, float) {}
  void OnTapTest() { StopCursor(); }
  void ActiveTest();

  /// Whether it shows and a tap would stop the cursor.
  bool IsWaitingForTap() const { return startMove && currentMaxDame > 0 && Object().IsActive(); }

  /// Half a second after a tap.
  Signal<std::int64_t /*dame*/, int /*hits*/> onRelease;

  float initSpeed = 15;
  int moveDir = 1;
  Ref<TrackCart> dollyCart;
  Ref<WorldText> txtDame, txtAddEffect;
  Ref<SfxPlayer> sfxPlayer;
  std::array<Ref<PowerTileControl>, power_rule::kSections> tile;
  bool startMove = false;
  std::int64_t currentMaxDame = 0;
  bool isPowerUp = false;
  /// The colours of the damage number.
  Color normal = Color::FromBytes(0xc6, 0x00, 0xff), critical;
  float lastFramePos = 0;
  int lastHitPart = -1;

 private:
  void OnCreate() override;
  void OnEnable() override { HideTiles(); }
  void OnUpdate() override;

  void SetDirection(int direction);
  void StopCursor();
  void HideTiles();
  void ShowDamage(std::int64_t damage);
  void ShowGain(std::int64_t gain);
  void Release(std::int64_t damage, int hits);
  Routine UpdatePartColor(float percentPower);

  PoolObject txtAddPool;
  Tween release_, flight_;

  EDGEWISE_FIELDS(PowerBar, (Component), initSpeed, dollyCart, txtDame, txtAddEffect, sfxPlayer, tile,
                  critical)
};

}  // namespace edgewise
