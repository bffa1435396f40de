#pragma once

#include "engine/ui/text.h"
#include "game/duel_links.h"

namespace edgewise {

/// A caption that slides in from the left, with one label for each hit of a combo.
class ComboTextFx final : public ComboCaption {
 public:
  void FirstHit() override;
  /// Hits count from 1.
  void ShowHitCount(int hit) override;
  void HideHitComb();

  std::vector<Ref<Text>> txtComb;
  Ref<UiRect> rectTransform;

 private:
  void OnCreate() override;

  EDGEWISE_FIELDS(ComboTextFx, (ComboCaption), txtComb, rectTransform)
};

}  // namespace edgewise
