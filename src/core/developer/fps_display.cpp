/*
 * Shows a smoothed frame time and rate, as text in `fpsText` if that is set and as a red debug
 * overlay while enabled. Both stand still when logging is off.
 */
#include "core/developer/fps_display.h"

#include "engine/base/time.h"
#include "engine/render/graphics.h"
#include "engine/scene/register.h"
#include "platform/log.h"

namespace edgewise {

EDGEWISE_COMPONENT(FPSDisplay)

void FPSDisplay::OnEnable() {
  Graphics::Current().onDrawDebug.Add(this, &FPSDisplay::Draw);
}

void FPSDisplay::OnDisable() {
  Graphics::Current().onDrawDebug.Remove(this);
}

void FPSDisplay::OnUpdate() {
  constexpr float kSmoothing = 0.1f;
  if (!log::IsEnabled()) return;
  // Moves a tenth of the way per update: from 16 ms, one frame of 36 ms gives 18 ms.
  deltaTime = Lerp(deltaTime, Time::RealDelta(), kSmoothing);
  if (fpsText) fpsText->SetText(Label());
}

std::string FPSDisplay::Label() const {
  return fmt::format("{:.1f} ms ({:.0f} fps) isMultiThread False", deltaTime * 1000,
                     deltaTime > 0 ? 1 / deltaTime : 0);
}

void FPSDisplay::Draw(QuadBatch& batch) const {
  if (!log::IsEnabled()) return;
  const Vec2 screen = ScreenSize();
  TextFormat format;
  // Two percent of the height in whole pixels: 1080 gives 21.
  format.size = std::floor(screen.y * 2 / 100);
  TextLayout(Label(), format, {{0, screen.y - format.size}, screen})
      .Draw(batch, {.color = kRed, .outline = 0, .shadow = {}});
}

}  // namespace edgewise
