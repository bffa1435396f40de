#pragma once

#include "engine/ui/text.h"

namespace edgewise {

/// The smoothed frame time across the top of the screen, while the log is on.
class FPSDisplay final : public Component {
 public:
  float deltaTime = 0;
  Ref<Text> fpsText;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Draw(QuadBatch& batch) const;
  std::string Label() const;

  EDGEWISE_FIELDS(FPSDisplay, (Component), fpsText)
};

}  // namespace edgewise
