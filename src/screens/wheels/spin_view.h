#pragma once

#include "core/views/base_view.h"
#include "core/wheel/ui_spin_controller.h"

namespace edgewise {

/// A view around the framework's wheel, which grants the extra spins without playing an advertisement.
class SpinView final : public View {
 public:
  void OnRequestAd(const Action& onDone);

  Ref<UISpinController> spinController;

 private:
  void OnCreate() override;

  EDGEWISE_FIELDS(SpinView, (View), spinController)
};

}  // namespace edgewise
