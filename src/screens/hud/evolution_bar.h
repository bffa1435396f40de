#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace edgewise {

/// The levels played toward the hero's next evolution, and the button that opens it once it is due.
class EvolutionBar final : public Component {
 public:
  void SetUp();
  void OnEvolution();

  Ref<Image> evolutionProgressBar, evolutionProgressBarDark;
  Ref<Text> txtProgress;
  Ref<Button> btnEvolution;
  Ref<Image> arrowIcon;
  /// Whether the button loses its colours until the evolution is due.
  bool grayScale = true;

  EDGEWISE_FIELDS(EvolutionBar, (Component), evolutionProgressBar, evolutionProgressBarDark, txtProgress,
                  btnEvolution, arrowIcon, grayScale)
};

}  // namespace edgewise
