/*
 * Runs an offer from its opening to its one answer, with isOpen_ as the single record of whether
 * it still stands.
 */
#include "screens/looks/look_offer_view.h"

#include "game/game_event.h"
#include "game/user_save_data.h"

namespace edgewise {

void LookOfferView::OnWillShow(const ViewParams&) {
  isOpen_ = true;
  ad_.Void();
  ShowButtons(false);
  celebration->SetActive(false);
  stats->Reset(StatPanels::Levels::Saved());
}

void LookOfferView::PresentOffer() {
  if (!isOpen_) return;
  stats->Object().SetActive(true);
  // isOpen_ is read when the count ends, so the buttons stay hidden if the view was hidden
  // meanwhile.
  stats->CountUp(StatPanels::Levels::Saved().Raised(), [this] { ShowButtons(isOpen_); });
}

void LookOfferView::AcceptForAd(const std::string& placement, Action onPaid) {
  if (!isOpen_) return;
  ad_.Ask(this, placement, placement, [this, onPaid] {
    if (!CloseOffer()) return;
    celebration->SetActive(true);
    onPaid();
  });
}

bool LookOfferView::CloseOffer() {
  ShowButtons(false);
  return std::exchange(isOpen_, false);
}

}  // namespace edgewise
