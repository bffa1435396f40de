#pragma once

#include "core/settings/base_data.h"
#include "engine/content/library.h"
#include "engine/scene/templates.h"

namespace edgewise {

struct Material;
class Texture;

struct LevelConfig : BaseData {
  using BaseData::BaseData;

  void Check(const ContentNode& node) const;

  /// The coins of the level in the table. What a result leaves unclaimed is the result screen's own figure.
  std::int64_t rewardCoin = 0;
  /// Lengths of the bar a second.
  float powerBarSpeed = 0;
  /// The id of the opponent's PlayerConfig.
  int refPlayerConfig = 0;

  EDGEWISE_FIELDS(LevelConfig, (BaseData), rewardCoin, powerBarSpeed, refPlayerConfig)
};

struct LocationConfig : BaseData {
  using BaseData::BaseData;

  /// The child of a location at which the hero starts.
  static constexpr const char* kStandPoint = "InitStandPos";

  void Check(const ContentNode& node) const;

  /// Built when a level first stands in it, and let go when the levels have moved on (GameManager).
  TemplateRef locationModel;
  Asset<Material> skyboxMat;
  Asset<Texture> icon;

  EDGEWISE_FIELDS(LocationConfig, (BaseData), locationModel, skyboxMat, icon)
};

}  // namespace edgewise
