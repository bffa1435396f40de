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

  EDGEWISE_FIELDS(EvolutionBar, (Component), evolutionProgressBar, evolutionProgressBarDark, txtProgress,
                  btnEvolution, arrowIcon)
};

}  // namespace edgewise
