#pragma once

#include "core/views/base_view.h"
#include "engine/ui/image.h"

namespace edgewise {

/// The title picture with a progress bar. It steps aside by itself when its scene has arrived.
class LoadingView final : public AbstractLoadingView {
 public:
  void SetPercent(float percent) override;
  void DoShowAnim(Action onDone) override;
  void DoHideAnim(Action onDone) override;

  Ref<Image> bar;

 private:
  void OnEnable() override { bar->fillAmount = 0; }
  Routine AfterAnimation(Action onDone);

  EDGEWISE_FIELDS(LoadingView, (AbstractLoadingView), bar)
};

}  // namespace edgewise
