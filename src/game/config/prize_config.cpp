// What the wheels and the chest room rely on in their tables.
#include "game/config/prize_config.h"

#include <span>

#include <fmt/format.h>

namespace edgewise {
namespace {

using Rows = std::span<const SlotSpinRatio>;

template <class Table, class Kind>
bool Holds(const Table& table, Kind kind) {
  return std::ranges::any_of(table, [kind](const auto& row) { return row.typeItem == kind; });
}

template <class Row>
void CheckWeights(const ContentNode& node, const Row& row) {
  if (row.ratio < 0 || row.openRatio < 0) node.Fail("ratio and openRatio must not be negative");
}

/// The rows that go on the wheel.
Rows SlotsOf(const ContentNode& node, std::string_view name, Rows table) {
  // span::first is undefined for fewer rows than it is asked for, so the size is tested first. The
  // result is a view into the caller's table, not a copy.
  if (std::ssize(table) < kWheelSlots) node.Fail(fmt::format("{} needs {} rows", name, kWheelSlots));
  return table.first(kWheelSlots);
}

// Each row's kind needs a place among `slots`, even that of a row past the sixth, which only adds
// weight. At least one `ratio` must be above 0; an `openRatio` alone does not count.
void CheckDrawable(const ContentNode& node, std::string_view name, Rows table, Rows slots) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!Holds(slots, table[i].typeItem))
      node.Fail(fmt::format("{}[{}]: no slot holds {}", name, i, EnumName(table[i].typeItem)));
  }
  if (std::ranges::all_of(table, [](const SlotSpinRatio& row) { return row.ratio == 0; }))
    node.Fail(fmt::format("{} needs a ratio above 0", name));
}

void CheckLuckyTable(const ContentNode& node, std::string_view name, Rows table, Rows slots) {
  // Counting the flag also counts the kind, as SlotSpinRatio::Check ties the two together.
  if (std::ranges::count(table, true, &SlotSpinRatio::isTopReward) != 1)
    node.Fail(fmt::format("{} needs exactly one TOP_REWARD row", name));
  if (!Holds(table, SlotSpinType::CASH)) node.Fail(fmt::format("{} needs a CASH row", name));
  CheckDrawable(node, name, table, slots);
}

}  // namespace

void SlotSpinRatio::Check(const ContentNode& node) const {
  CheckWeights(node, *this);
  if (isTopReward != (typeItem == SlotSpinType::TOP_REWARD))
    node.Fail("isTopReward belongs on the TOP_REWARD row, and on no other");
  if (!isTopReward && !icon) node.Fail("a prize needs an icon");
  // CASH may leave its amount at 0, but CASH_X2 falls under this test too.
  if (!isTopReward && typeItem != SlotSpinType::CASH && amountReward <= 0)
    node.Fail("a boost needs an amountReward above 0");
}

void LuckySpinTimes::Check(const ContentNode& node) const {
  const Rows slots = SlotsOf(node, "luckySpinRate", luckySpinRate);
  CheckLuckyTable(node, "luckySpinRate", luckySpinRate, slots);
  // With `isUseOpenRatio` the second spin draws from `luckySpinRate` again, so `luckySpinRate1`
  // may stay empty. Otherwise it is checked against the slots of the first table, and may not
  // bring in a kind that those six rows lack.
  if (!isUseOpenRatio) CheckLuckyTable(node, "luckySpinRate1", luckySpinRate1, slots);
}

void MMLuckySpinConfig::Check(const ContentNode& node) const {
  constexpr std::string_view kName = "mmLuckySpinRate";
  if (refeshTime <= 0) node.Fail("refeshTime must be above 0");
  CheckDrawable(node, kName, mmLuckySpinRate, SlotsOf(node, kName, mmLuckySpinRate));
  // A flagged row is refused anywhere in the table, even past the sixth. Its distance from the
  // start is the index in the message.
  const auto top = std::ranges::find(mmLuckySpinRate, true, &SlotSpinRatio::isTopReward);
  if (top != mmLuckySpinRate.end())
    node.Fail(fmt::format("{}[{}]: this wheel has no top reward", kName, top - mmLuckySpinRate.begin()));
}

void GachaRateItem::Check(const ContentNode& node) const {
  CheckWeights(node, *this);
}

void GachaRateTime::Check(const ContentNode& node) const {
  if (!Holds(gachaRate, TypeItemGacha::CASH) || !Holds(gachaRate, TypeItemGacha::WEAPON))
    node.Fail("gachaRate needs a CASH row and a WEAPON row");
}

}  // namespace edgewise
