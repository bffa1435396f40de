#pragma once

#include "core/views/base_view.h"

namespace edgewise {

/// The dialog "Rating". A good rating leads to the store; closed in any way, it never asks again.
class RatingDialog final : public Dialog {
 public:
  struct StarStatus {
    void Active() const { Light(true); }
    void InActive() const { Light(false); }
    void Light(bool isLit) const;

    /// The star's button, and its two looks.
    Ref<SceneObject> parentObj, active, inActive;

    EDGEWISE_FIELDS(StarStatus, (), parentObj, active, inActive)
  };

  /// Stars count from 0.
  void ChooseStar(int indexStar);
  void RatingBtnHandle();
  void CloseBtnHandle();

  std::vector<StarStatus> starsBtn;

 private:
  void OnWillShow(const ViewParams&) override { ChooseStar(static_cast<int>(starsBtn.size()) - 1); }

  int starRating = 0;

  EDGEWISE_FIELDS(RatingDialog, (Dialog), starsBtn)
};

}  // namespace edgewise
