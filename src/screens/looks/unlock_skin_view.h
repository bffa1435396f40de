#pragma once

#include "engine/ui/button.h"
#include "screens/looks/look_offer_view.h"

namespace edgewise {

/// The view "UnlockSkin": offers the next skin and, whatever the answer, sets up the next level. Its one
/// optional parameter says whether the last level was won.
class UnlockSkinView final : public LookOfferView {
 public:
  void Show(const ViewParams& params) override;
  void GoBack() override;

  void OnUpdateSkinDone() { PresentOffer(); }
  void OnUpdateSkinDoneAfter() { GoBack(); }
  void OnClaim();
  void NoThanks();

  Ref<Button> claimBtn, noTksBtn;

 private:
  void OnCreate() override;
  void ShowButtons(bool isShown) override;

  bool isWin = false;
  bool hasLeft_ = true;

  EDGEWISE_FIELDS(UnlockSkinView, (LookOfferView), claimBtn, noTksBtn)
};

}  // namespace edgewise
