#pragma once

#include "core/views/base_view.h"
#include "screens/looks/stat_panels.h"
#include "screens/rewards/ad_ticket.h"

namespace edgewise {

/// A screen over the skin stage that offers a new look, and with it a level of each stat, for an
/// advertisement. Each showing is answered once, whatever is tapped and however late an advertisement pays.
/// The buttons stay until then, so an advertisement that never pays leaves the choice open.
class LookOfferView : public View {
 public:
  Ref<StatPanels> stats;
  /// The name of what is offered.
  Ref<Text> txtName;
  /// Shown once the offer has been taken.
  Ref<SceneObject> celebration;

 protected:
  /// Opens a new offer, with the buttons hidden.
  void OnWillShow(const ViewParams& params) override;
  void OnWillHide() override { isOpen_ = false; }
  virtual void ShowButtons(bool isShown) = 0;

  bool IsOpen() const { return isOpen_; }
  /// Counts the stats up to what they would be, and then brings in the buttons.
  void PresentOffer();
  /// Closes the offer and runs `onPaid` when the advertisement pays, unless it has been answered by then.
  void AcceptForAd(const std::string& placement, Action onPaid);
  /// False when it had been answered already.
  bool CloseOffer();

 private:
  bool isOpen_ = false;
  AdTicket ad_;

  EDGEWISE_FIELDS(LookOfferView, (View), stats, txtName, celebration)
};

}  // namespace edgewise
