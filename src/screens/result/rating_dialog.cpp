/*
 * Lights the stars up to the chosen one, and on confirming opens the store's rating for four stars
 * or more.
 */
#include "screens/result/rating_dialog.h"

#include "engine/scene/register.h"
#include "game/user_save_data.h"
#include "services/cloud/game_rating.h"

namespace edgewise {

EDGEWISE_COMPONENT(RatingDialog, ChooseStar, RatingBtnHandle, CloseBtnHandle)

void RatingDialog::StarStatus::Light(bool isLit) const {
  active->SetActive(isLit);
  inActive->SetActive(!isLit);
}

void RatingDialog::ChooseStar(int indexStar) {
  starRating = indexStar + 1;
  for (int i = 0; i < std::ssize(starsBtn); ++i) starsBtn[i].Light(i <= indexStar);
}

void RatingDialog::RatingBtnHandle() {
  constexpr int kLowestForStore = 4;
  if (starRating >= kLowestForStore) GameRating::Show();
  // Confirming ends just as closing does, so a low rating too is saved as given and not asked for
  // again.
  CloseBtnHandle();
}

void RatingDialog::CloseBtnHandle() {
  UserSaveData::Ins()->isRated = true;
  UserSaveData::Ins()->Save();
  Hide();
}

}  // namespace edgewise
