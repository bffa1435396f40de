/*
 * Looks up levels and their stages by number and works out which stage comes next.
 * BaseLevelConfigs first maps a level number onto the table, then leaves stage questions to the
 * BaseLevelConfig it found.
 */
#pragma once

#include <vector>

#include "core/settings/base_data.h"

/// Level tables for games whose levels have several stages.
namespace edgewise {

struct BaseStageConfig : BaseData {
  using BaseData::BaseData;
  int stage = 0;

  EDGEWISE_FIELDS(BaseStageConfig, (BaseData), stage)
};

template <class S>
struct BaseLevelConfig : BaseData {
  using BaseData::BaseData;

  // The first in list order, which need not have the lowest number.
  const S* Stage() const { return stages.empty() ? nullptr : &stages.front(); }
  // The highest stage number, not the count: stages 1, 2 and 5 give 5.
  int MaxStage() const { return stages.empty() ? 0 : std::ranges::max_element(stages, {}, &S::stage)->stage; }
  bool IsLastStage(int stage) const { return stage == MaxStage(); }
  const S* FindStage(int stage) const { return FindBy(stages, &S::stage, stage); }

  int level = 0;
  std::vector<S> stages;

  EDGEWISE_FIELDS(BaseLevelConfig, (BaseData), level, stages)
};

struct LevelStage {
  int level = 1, stage = 1;
};

template <class L, class S>
struct BaseLevelConfigs {
  int MaxLevel() const { return levels.empty() ? 0 : std::ranges::max_element(levels, {}, &L::level)->level; }
  bool IsLastLevel(int level) const { return level == MaxLevel(); }

  /// Past the end of the table, the levels from `fakeLevelFrom` on come round again.
  const L* FindLevel(int level) const {
    // With levels 1 to 10 and `fakeLevelFrom` 2 the cycle is 9: level 11 becomes 2, 19 becomes 10,
    // and 20 becomes 2 again.
    const int cycle = MaxLevel() - fakeLevelFrom + 1;
    if (level > MaxLevel() && cycle > 0) level = fakeLevelFrom + (level - MaxLevel() - 1) % cycle;
    return FindBy(levels, &L::level, level);
  }

  const S* FindStage(int level, int stage) const {
    const L* found = FindLevel(level);
    return found ? found->FindStage(stage) : nullptr;
  }

  // A level that is not found counts as finished, so progress moves on to the next one.
  bool IsLastStage(int level, int stage) const {
    const L* found = FindLevel(level);
    return !found || found->IsLastStage(stage);
  }

  // The level keeps counting past the table; only lookups wrap it.
  LevelStage UpdateNextLevelStage(int level, int stage) const {
    return IsLastStage(level, stage) ? LevelStage{level + 1, 1} : LevelStage{level, stage + 1};
  }

  int fakeLevelFrom = 2;
  bool singleStage = true;
  std::vector<L> levels;

  EDGEWISE_FIELDS(BaseLevelConfigs, (), fakeLevelFrom, singleStage, levels)
};

}  // namespace edgewise
