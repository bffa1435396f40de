#pragma once

#include "engine/ui/image.h"

namespace edgewise {

/// The strip of one location's levels, between its icon and that of the next.
class LevelInfoProgress final : public Component {
 public:
  void LoadInfo();
  void DoMoveNode(int indexNode);

  std::vector<Ref<Image>> nodeLevel;
  Ref<Image> currentMapImg, nextMapImg;
  Color colorPass, colorCurrent;

  EDGEWISE_FIELDS(LevelInfoProgress, (Component), nodeLevel, currentMapImg, nextMapImg, colorPass,
                  colorCurrent)
};

}  // namespace edgewise
