/*
 * Finds a wheel's largest prize, checks its configuration and draws a slot by weight. The draw
 * adds up the weights from the lightest and relies on none being below 0, which the check demands
 * of configured ratios.
 */
#include "core/wheel/spin_setting.h"

#include <numeric>

#include "core/singletons/define_settings.h"
#include "core/timers/timer.h"
#include "engine/render/texture.h"

namespace edgewise {
namespace {

double AmountOf(const SpinItemConfig& slot) {
  return slot.reward.amount;
}

}  // namespace

EDGEWISE_SETTINGS(SpinSetting)

bool SpinConfig::IsBiggestReward(int itemId) const {
  const auto biggest = std::ranges::max_element(spinItems, {}, AmountOf);
  return biggest != spinItems.end() && biggest->id == itemId;
}

void SpinConfig::Check(const ContentNode& node) const {
  if (watchAd && !TimerSetting::Ins().Find(freeSpinTimer))
    node.Fail("an advertisement wheel needs a freeSpinTimer that TimerSetting lists");
  // An empty list of slots fails here too, since none of them has an amount above 0.
  if (std::ranges::none_of(
          spinItems, [](double amount) { return amount > 0; }, AmountOf))
    node.Fail("a wheel needs a prize above 0");
  if (std::ranges::any_of(
          spinItems, [](int ratio) { return ratio < 0; }, &SpinItemConfig::ratio))
    node.Fail("a ratio cannot be below 0");
}

std::size_t PickSpinSlot(std::span<const int> ratios, float roll) {
  if (ratios.empty()) throw std::invalid_argument("a wheel without slots cannot be spun");
  std::vector<std::size_t> order(ratios.size());
  std::iota(order.begin(), order.end(), 0);
  // A stable sort keeps slots of equal weight in their given order, so the same roll lands on the
  // same slot.
  std::ranges::stable_sort(order, {}, [&](std::size_t slot) { return ratios[slot]; });
  double sum = 0;
  for (const std::size_t slot : order) {
    sum += ratios[slot];
    // Ratios 50, 20, 30 are added as 20, 30, 50, giving sums of 20, 50, 100: a roll of 19 picks
    // slot 1, 20 picks slot 2 and 50 picks slot 0.
    if (roll < sum) return slot;
  }
  return order.front();
}

}  // namespace edgewise
