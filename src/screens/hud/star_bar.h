#pragma once

#include <array>

#include "core/audio/sfx_player.h"
#include "engine/ui/image.h"
#include "screens/hud/star_budget.h"

namespace edgewise {

/// The three stars that fill during a duel.
class StarBar final : public Component {
 public:
  void InitBar();
  /// Adds that many stars, or a part of one.
  void Fill(float percent);
  void DoCompleteThreeStar();
  int GetCollectedStar() const;
  static void ShowStarFX(Image& image);
  /// Makes a star that is not full yet quiver.
  static Routine FillAnim(Ref<Image> image);

  /// Each lies in its star's frame, and holds a particle effect.
  std::array<Ref<Image>, StarBudget::kStars> starSlotFill;
  Ref<SfxPlayer> sfxSound;

 private:
  /// Up to what the stars so far give it.
  void FillSlot(int slot);
  void OnStarFilled(int slot);

  /// From 0 to 3.
  float currentPercent = 0;
  RoutineHandle fillRoutine;
  bool hasComplete = false;
  int currentStar = 0;

  EDGEWISE_FIELDS(StarBar, (Component), starSlotFill, sfxSound)
};

}  // namespace edgewise
