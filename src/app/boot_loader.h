#pragma once

#include "core/boot/loading_step.h"

namespace edgewise {

/// Starts the game in the running engine: loads the boot scene, which goes on to `firstScene` or, when
/// that is empty, to the scene that its scene loader names. Bad content becomes the engine's failure.
void Boot(const std::string& firstScene = "");

/// Sets the app's switches, creates the long-lived services, runs the loading steps on its object one
/// after another and then asks for the first scene.
class BootLoader final : public Component {
 public:
  /// Whether the log is on.
  bool isShowLog = false;

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(DoLoad()); }
  void Advance();
  Routine DoLoad();

  int step = -1;
  std::vector<Ref<LoadingStep>> loadingSteps;
  Ref<LoadingStep> currLoadingStep;

  EDGEWISE_FIELDS(BootLoader, (Component), isShowLog)
};

}  // namespace edgewise
