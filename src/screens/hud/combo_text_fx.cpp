/*
 * Shows the hits of a combo one label at a time. FirstHit resets the labels and slides the caption
 * in, ShowHitCount swaps in the next label, and HideHitComb slides the caption out.
 */
#include "screens/hud/combo_text_fx.h"

#include "engine/scene/register.h"
#include "engine/ui/ui_tweens.h"
#include "game/duel/game_manager.h"

namespace edgewise {

static constexpr float kSlideTime = 0.5f;

EDGEWISE_COMPONENT(ComboTextFx)

void ComboTextFx::OnCreate() {
  GameManager::Ins()->comboTextFx = this;
}

void ComboTextFx::FirstHit() {
  constexpr float kPanelX = 83;
  for (const Ref<Text>& label : txtComb) {
    // An earlier combo may have left a label in mid-fade or at alpha 0.
    KillTweens(label->Object());
    label->SetAlpha(1);
    label->Object().SetActive(label == txtComb.front());
  }
  AnchoredMoveTo(*rectTransform, Axis::X, kPanelX, kSlideTime);
}

void ComboTextFx::ShowHitCount(int hit) {
  constexpr float kFadeTime = 0.3f, kStartX = -200, kRestX = -43;
  // Hit 1 belongs to FirstHit, and a hit beyond the last label changes nothing. Hit 3 fades index
  // 1 and slides in index 2.
  if (hit < 2 || hit > std::ssize(txtComb)) return;
  FadeTo(*txtComb[hit - 2], 0, kFadeTime);
  Text& label = *txtComb[hit - 1];
  label.Object().SetActive(true);
  label.GetRect().SetAnchoredX(kStartX);
  AnchoredMoveTo(label.GetRect(), Axis::X, kRestX, kSlideTime);
}

void ComboTextFx::HideHitComb() {
  AnchoredMoveTo(*rectTransform, Axis::X, -rectTransform->Width(), kSlideTime);
}

}  // namespace edgewise
