/*
 * Moves a blade along with the finger while the game runs and a touch is held. Each frame counts
 * as fast or slow: fast frames enable the collider and swish, while slow ones disable it and
 * report what the slash has gathered in totalCutOneSlash. GameRun(false) also ends a stroke in
 * progress.
 */
#include "minigames/fruit/blade_control.h"

#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(BladeControl)

void BladeControl::OnStart() {
  cam = Camera::Main();
}

void BladeControl::GameRun(bool isRun) {
  isGameRun = isRun;
  if (!isRun) StopCutting();
}

void BladeControl::OnUpdate() {
  if (!isGameRun) return;
  const Pointer& finger = Input::Primary();
  // The press is handled first, so its own frame already follows the finger, over a distance of
  // zero.
  if (finger.wasPressed) StartCutting();
  if (isCutting) finger.isDown ? FollowFinger() : StopCutting();
}

void BladeControl::StartCutting() {
  isCutting = isRunSound = true;
  previousPosition = FingerPosition();
  // The trail must not show the jump from the last touch.
  blade->SetActive(false);
  Object().SetPosition(Vec3(previousPosition, Object().Position().z));
  blade->SetActive(true);
}

void BladeControl::StopCutting() {
  // The flag limits this to one closing sound per stroke, and keeps GameRun(false) silent when
  // nothing was being cut.
  if (std::exchange(isRunSound, false)) sound->PlayOnShot("FruitCut1");
  isCutting = false;
  sphereCollider->SetEnabled(false);
  blade->SetActive(false);
}

void BladeControl::FollowFinger() {
  const Vec2 position = FingerPosition();
  Object().SetPosition(Vec3(position, Object().Position().z));
  // The exchange yields the last position and stores the new one for the next frame.
  const float distance = glm::distance(position, std::exchange(previousPosition, position));
  const bool isFast = distance * Time::Delta() > minCuttingVelocity;
  sphereCollider->SetEnabled(isFast);
  if (isFast) return Swish();
  timeCut = 0;
  ReportSlash();
}

void BladeControl::Swish() {
  constexpr float kSwishGap = 0.1f;
  constexpr int kSecondSoundFrom = 51;
  isRunSound = true;
  timeCut += Time::Delta();
  // Spaces out the swishes of a long fast stroke. At 0.03 seconds a frame, the fourth fast frame
  // reaches 0.12 and sounds, and the count starts again.
  if (timeCut <= kSwishGap) return;
  timeCut = 0;
  sound->PlayOnShot(CosmeticRandom().Int(0, 100) >= kSecondSoundFrom ? "FruitCut2" : "FruitCut1");
}

void BladeControl::ReportSlash() {
  // The list is emptied as it is handed over, so each slash is reported once and slow frames
  // without cuts report nothing.
  if (!totalCutOneSlash.empty()) OnTotalCut(std::exchange(totalCutOneSlash, {}));
}

Vec2 BladeControl::FingerPosition() const {
  return cam->ScreenToWorldPoint(Vec3(Input::Primary().position, 0));
}

}  // namespace edgewise
