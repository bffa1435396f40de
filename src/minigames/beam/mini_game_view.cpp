/*
 * Leads the player through charge, ring and flight, driven by events from the hub. onPrepareFire
 * starts the gauge, a full gauge starts the ring, and onFireProjectile stops the ring and reads
 * the power from its size. Launch hands that power to MiniGameManager, which OnUpdate then polls
 * for distance and power used. isFiring divides the two halves: once set, the gauge is ignored
 * until the view is shown again.
 */
#include "minigames/beam/mini_game_view.h"

#include "core/helpers/number_ext.h"
#include "engine/base/random.h"
#include "engine/scene/register.h"
#include "engine/ui/ui_tweens.h"
#include "game/config/game_config.h"
#include "game/effects/utility_handler.h"
#include "game/game_event.h"
#include "minigames/beam/beam_rules.h"
#include "minigames/beam/mini_game_manager.h"
#include "minigames/prompts/blink.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {
namespace {

Ref<SceneObject> PanelOf(Widget widget) {
  return widget.object.Parent();
}

std::string DistanceText(std::int64_t distance) {
  constexpr int kDigits = 4;
  return NumberExt::ToShortString(distance, kDigits, 0, ",");
}

// The tweens are ended first, so that no blink goes on running on a hidden text.
void HideGuide(Text& guide) {
  KillTweens(guide.Object());
  guide.Object().SetActive(false);
}

}  // namespace

EDGEWISE_COMPONENT(MiniGameView)

void MiniGameView::OnCreate() {
  View::OnCreate();
  GameEvent& hub = *GameEvent::Ins();
  hub.onPrepareFire.Add(this, &MiniGameView::BeginCharge);
  hub.onFireProjectile.Add(this, &MiniGameView::OnFire);
  hub.onHitAsteriod.Add(this, &MiniGameView::OnHitAsteriod);
  hub.onProjectileStop.Add(this, [this] { SetShown(PanelOf(flyTimer), false); });
  canvas = Get<Canvas>();
  // Read before any tween has touched the ring; OnWillShow puts it back for each game.
  restingRingScale_ = innerControl->LocalScale().x;
}

void MiniGameView::OnWillShow(const ViewParams&) {
  isFiring = false;
  totalReward = 0;
  flyTimer->fillAmount = chargeProcess->fillAmount = 0;
  slider->SetValue(0);
  txtTotalReward->SetText("0");
  // A shot before the gauge is full is measured by this scale: an authored 0.8 would give a power
  // of 0.2.
  innerControl->SetLocalScale(restingRingScale_);
  HideGuide(*txtGuideHold);
  HideGuide(*txtGuideRelease);
  HideAll({PanelOf(innerControl), PanelOf(txtCurrentDistance), PanelOf(txtTotalReward), flightPanel});
  SetShown(chargePanel, true);
  for (const Ref<Text>& text : txtReward) {
    SetShown(PanelOf(text), false);
    text->SetEnabled(true);
  }
}

void MiniGameView::Show(const ViewParams& params) {
  View::Show(params);
  // Base velocity times the level's whole flight time: 30 over 20 seconds would be 600.
  // Acceleration is left out here as it is in the projectile's GetDistance, so the slider compares
  // like with like.
  maxDistance = static_cast<std::int64_t>(MiniGameManager::Ins()->GetBaseVelocity() *
                                          GameConfig::Ins().GetTotalFlytime(NovaProjectile::MiniGameLevel()));
  txtMaxDistance->SetText(DistanceText(maxDistance));
  ShowBlinking(*txtGuideHold);
}

void MiniGameView::BeginCharge() {
  charge_ = TweenValue(this, 0.f, 1.f, chargeTime, [this](float percent) {
              UpdateChargeKi(percent);
            }).SetEase(Ease::Linear);
}

void MiniGameView::UpdateChargeKi(float percent) {
  if (isFiring) return;
  chargeProcess->fillAmount = percent;
  // The ring's panel being visible means that it has started, so a gauge that stays full does not
  // start it twice.
  if (percent >= 1 && !IsShown(PanelOf(innerControl))) OnPrepareFire();
}

void MiniGameView::OnPrepareFire() {
  ShowBlinking(*txtGuideRelease);
  HideGuide(*txtGuideHold);
  SetShown(PanelOf(innerControl), true);
  // The ring starts at full size because the first stroke, with curDir at kGrowing, goes inward.
  innerControl->SetLocalScale(1);
  SetShown(imgPerfect, false);
  imgPerfect->Object().SetLocalScale(1);
  DoCircleLoop();
}

void MiniGameView::DoCircleLoop() {
  constexpr float kShrinkTime = 0.4f, kEarliestSnap = 0.3f, kGrowTime = 0.7f;
  // The timer can fire before the shrinking tween is done, and the two strokes would then pull at
  // the same scale.
  controlTween.Kill();
  if (curDir == kShrinking) {
    curDir = kGrowing;
    controlTween = ScaleTo(*innerControl, 1, kGrowTime).OnComplete(this, [this] { DoCircleLoop(); });
    return;
  }
  curDir = kShrinking;
  controlTween = ScaleTo(*innerControl, 0, kShrinkTime);
  ringSnap_ = AfterReal(Random().Float(kEarliestSnap, kShrinkTime), [this] {
    innerControl->SetLocalScale(0);
    GameEvent::Ins()->onHaptic(HAPTIC_EVENT::KAME_CHARGE);
    DoCircleLoop();
  });
}

// The timer must go along with the tweens, or it would set the ring to 0 and start the next
// stroke. curDir returns to kGrowing so that a new ring begins by shrinking.
void MiniGameView::StopRing() {
  for (const Tween& tween : {controlTween, ringSnap_, charge_}) tween.Kill();
  curDir = kGrowing;
}

// A full gauge keeps its ring; a partial one is emptied and its tween stopped. Once a shot is
// under way this does nothing.
void MiniGameView::OnReleaseCharge() {
  if (isFiring) return;
  HideGuide(*txtGuideRelease);
  ShowBlinking(*txtGuideHold);
  if (chargeProcess->fillAmount >= 1) return;
  SetShown(PanelOf(innerControl), false);
  StopRing();
  chargeProcess->fillAmount = 0;
}

void MiniGameView::OnFire() {
  constexpr float kSuspense = 1;
  HideGuide(*txtGuideHold);
  HideGuide(*txtGuideRelease);
  SetShown(PanelOf(txtTotalReward), true);
  isFiring = true;
  StopRing();
  // Read only after StopRing, so the scale is the one at the release. A ring at 0.35 gives 0.65;
  // one at 0.05 gives 0.95, which counts as 1.
  const float power = beam_rules::PowerOfRing(innerControl->LocalScale().x);
  // The exact comparison holds because PowerOfRing returns the literal 1 for a perfect shot.
  if (power == 1) ShowPerfect();
  AfterReal(kSuspense, [this, power] { Launch(power); });
}

void MiniGameView::ShowPerfect() {
  constexpr float kScale = 1.2f, kGrowTime = 0.7f;
  SetShown(imgPerfect, true);
  imgPerfect->Object().SetLocalScale(0);
  ScaleTo(imgPerfect->Object(), kScale, kGrowTime).SetEase(Ease::OutBack);
}

void MiniGameView::Launch(float power) {
  HideAll({PanelOf(innerControl), chargePanel});
  flyTimer->fillAmount = 0;
  txtCurrentDistance->SetText("0");
  ShowAll({flightPanel, PanelOf(flyTimer), PanelOf(txtCurrentDistance)});
  MiniGameManager::Ins()->DOKamehamehaaaaa(power);
}

void MiniGameView::OnUpdate() {
  if (!isFiring) return;
  const MiniGameManager& game = *MiniGameManager::Ins();
  // The cap keeps the shown distance from passing the maximum printed beside it.
  const std::int64_t distance = std::min(maxDistance, game.GetCurrentDistanceMove());
  slider->SetValue(InverseLerp(0, static_cast<float>(maxDistance), static_cast<float>(distance)));
  txtCurrentDistance->SetText(DistanceText(distance));
  flyTimer->fillAmount = game.GetFlytimePercent();
}

void MiniGameView::OnHitAsteriod(Vec3 hitPos, std::int64_t reward) {
  if (!mainCam) mainCam = Camera::Main();
  totalReward += reward;
  FloatReward(hitPos, reward);
  ShowTotal();
}

// Takes the next text in turn, so with five texts the sixth hit reuses the first. txtReward must
// not be empty, as its size is the divisor.
void MiniGameView::FloatReward(Vec3 hitPos, std::int64_t reward) {
  constexpr float kPopTime = 0.2f, kDriftTime = 0.3f, kLinger = 0.5f;
  constexpr int kAside = 60, kLeastRise = 50, kMostRise = 80;
  Text& text = *txtReward[currentTextIndex];
  currentTextIndex = (currentTextIndex + 1) % txtReward.size();
  SceneObject& panel = *PanelOf(Ref(text));
  KillTweens(text.Object());
  KillTweens(panel);
  // The reused panel may still have its hiding call pending, which would make the new reward
  // vanish too early.
  CancelDelayedCalls(panel);

  text.SetText(std::to_string(reward));
  text.SetAlpha(0);
  text.Object().SetLocalScale(0);
  FadeTo(text, 1, kPopTime);
  ScaleTo(text.Object(), 1, kPopTime).SetEase(Ease::OutBounce);

  const Vec2 start = UtilityHandler::ConvertWorldPositionToScreenPosition(hitPos, *canvas, *mainCam);
  const Vec2 drift{CosmeticRandom().Int(-kAside, kAside), CosmeticRandom().Int(kLeastRise, kMostRise)};
  panel.SetActive(true);
  UiRect::Of(panel).SetAnchoredPosition(start);
  AnchoredMoveTo(UiRect::Of(panel), start + drift, kDriftTime)
      .SetEase(Ease::InOutQuad)
      .OnComplete(this,
                  [&panel] { DelayedCall(panel, kLinger, [&panel] { panel.SetActive(false); }).RealTime(); });
}

void MiniGameView::ShowTotal() {
  constexpr float kSwollen = 1.2f, kSwellTime = 0.2f, kSettleTime = 0.1f;
  SceneObject& label = txtTotalReward->Object();
  txtTotalReward->SetText(std::to_string(totalReward));
  // Hits can follow faster than the 0.3 seconds of a swell, so the old one is ended before the
  // next begins.
  KillTweens(label);
  Sequence(label)
      .Append(ScaleTo(label, kSwollen, kSwellTime).SetEase(Ease::OutBack))
      .Append(ScaleTo(label, 1, kSettleTime));
}

}  // namespace edgewise
