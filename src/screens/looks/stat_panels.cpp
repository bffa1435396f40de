/*
 * Writes the hero's health and damage as numbers on a current and a next side. Reset puts both
 * sides at the same levels and remembers them in before_. CountUp then runs the next side from
 * those remembered levels to the new ones, so Reset has to come first.
 */
#include "screens/looks/stat_panels.h"

#include <cmath>

#include "engine/scene/register.h"
#include "game/config/game_config.h"
#include "game/user_save_data.h"

namespace edgewise {
namespace {

constexpr float kPause = 0.5f, kCountTime = 0.7f;

std::int64_t HealthAt(StatPanels::Levels levels) {
  return GameConfig::Ins().GetHpAtLevel(levels.health);
}

std::int64_t DamageAt(StatPanels::Levels levels) {
  return GameConfig::Ins().GetDameAtLevel(levels.power);
}

}  // namespace

EDGEWISE_COMPONENT(StatPanels)

StatPanels::Levels StatPanels::Levels::Saved() {
  const UserSaveData& save = *UserSaveData::Ins();
  return {save.currentMaxHpLevel, save.currentPowerLevel};
}

void StatPanels::Reset(Levels levels) {
  KillTweens(this);
  before_ = levels;
  for (const Ref<Text>& label : {txtCurrentHP, txtNextHP}) label->SetText(std::to_string(HealthAt(levels)));
  for (const Ref<Text>& label : {txtCurrentPower, txtNextPower})
    label->SetText(std::to_string(DamageAt(levels)));
}

void StatPanels::CountUp(Levels levels, Action onDone) {
  KillTweens(this);
  Count(txtNextPower, DamageAt(before_), DamageAt(levels));
  // Both counts share one delay and length, so the callback on this one marks the end of both.
  Count(txtNextHP, HealthAt(before_), HealthAt(levels)).OnComplete(this, std::move(onDone));
}

Tween StatPanels::Count(Ref<Text> label, std::int64_t from, std::int64_t to) {
  const auto write = [=](float part) {
    // Going from 100 to 150, a part of 0.5 writes 125.
    label->SetText(std::to_string(from + std::llround(static_cast<double>(to - from) * part)));
  };
  return TweenValue(this, 0.f, 1, kCountTime, write).SetDelay(kPause).RealTime();
}

}  // namespace edgewise
