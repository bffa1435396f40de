/*
 * Runs a small stage of duel effects, one step for each button press. Enabling the page swaps the
 * garden camera for the stage, and the first time it also sets up the fighters and starts the bar.
 * Each button keeps its own counter, which survives closing the page, so the next press goes on
 * from where it stopped. Every press ends in a note that names what ran.
 */
#include "screens/gallery/gallery_arena.h"

#include <array>

#include <fmt/core.h>

#include "engine/scene/register.h"
#include "game/effects/hit_fx_manager.h"
#include "game/effects/key_gacha_pool.h"
#include "game/user_save_data.h"

namespace edgewise {
namespace {

constexpr int kComboLabels = 5;
constexpr int kDummyStrikesToFall = 5;
constexpr std::int64_t kSlashDamage = 1250;
constexpr float kSlashTurn = 30;
constexpr Vec3 kBesideHero{0, 1.1f, 0.7f};
constexpr Vec3 kKeyGround{0, 0, 2.2f};
/// Long enough to see the key swell and shake, and short enough not to hide the fighters for long.
constexpr float kKeySeconds = 3;
constexpr std::array kFaces{FaceExpression::Angry, FaceExpression::Hurt,    FaceExpression::Troll,
                            FaceExpression::Die,   FaceExpression::Victory, FaceExpression::Normal};

// Gives an empty asset when the hero's configuration has no picture for the expression.
Asset<Texture> FaceSprite(FaceExpression expression) {
  for (const PlayerExpression& face : GameConfig::Ins().MainPlayer().expressionSprites) {
    if (face.faceExpression == expression) return face.faceSprite;
  }
  return {};
}

}  // namespace

EDGEWISE_COMPONENT(GalleryArena, Slash, DropKey, Combo, Strike, Face, Bar)

void GalleryArena::OnEnable() {
  // Read before Square sets the flag, because the start of the bar further down needs the same
  // answer after the stage is active.
  const bool isFirst = !isSquared_;
  if (isFirst) Square();
  if (gardenCamera) gardenCamera->SetEnabled(false);
  stage->SetActive(true);
  // The bar shows its damage only once it has been started.
  if (isFirst) bar->ACtive();
}

void GalleryArena::OnDisable() {
  if (stage) stage->SetActive(false);
  if (gardenCamera) gardenCamera->SetEnabled(true);
}

void GalleryArena::Square() {
  isSquared_ = true;
  hero->SetPlayerPos(PlayerPos::Player1);
  rival->SetPlayerPos(PlayerPos::Player2);
  hero->targetEnemy = rival;
  rival->targetEnemy = hero;
  hero->SetUpPlayerConfig(GameConfig::Ins().MainPlayer(), 0);
  for (Player* fighter : {&*hero, &*rival}) fighter->ShowBlow(true);
  hero->SetUpDynamicAvatarCamera(*faceCamera);
  faceCamera->Object().SetActive(true);
}

void GalleryArena::Note(const std::string& text) {
  note->SetText(text);
}

void GalleryArena::Slash() {
  // The kind changes with every press and the round with every third, so the cycle lasts nine
  // presses. Slash hits come on presses 3, 6 and 9: with slashes_ at 2, 5 and 8 the rounds are 0,
  // 1 and 2, and the damage is 1250, 2500 and 0.
  const int kind = slashes_ % 3, round = slashes_ / 3 % 3;
  ++slashes_;
  if (kind == 0) {
    hero->ShowSlashFx(HitPos::Mid, slashPool, -kSlashTurn);
    return Note("A slash on the rival");
  }
  if (kind == 1) {
    hero->ShowSlashFx(kBesideHero, slashPool, kSlashTurn);
    return Note("A slash before the hero");
  }
  // Plain, then boosted, then blocked.
  const bool isCritical = round == 1, isBlocked = round == 2;
  const std::int64_t dame = isBlocked ? 0 : kSlashDamage * (isCritical ? 2 : 1);
  HitFxManager::Ins()->ShowSlashHit(dame, PlayerPos::Player1, {0, 0, -kSlashTurn}, rival->Object(),
                                    rival->GetHitPosition(HitPos::Hight), isBlocked, isCritical);
  Note(isBlocked ? "A blocked slash hit" : isCritical ? "A boosted slash hit" : "A slash hit");
}

void GalleryArena::DropKey() {
  if (lastKey_) lastKey_->SetActive(false);
  // The delayed call below reads lastKey_ when it fires, not when it is made. Without this, a key
  // dropped two seconds after another would be hidden by the older call after one second instead
  // of three.
  CancelCalls();
  KeyGachaPool::Ins()->ShowKey(stage->ToWorld(kKeyGround), lastKey_);
  // The key is the Gallery's: the player's count stays as it was.
  --UserSaveData::Ins()->keysGacha;
  After(kKeySeconds, [this] { lastKey_->SetActive(false); });
  Note("A key from the key pool");
}

void GalleryArena::Combo() {
  const int step = comboStep_;
  // Steps run from 0 to 5 and wrap: 0 is the first hit, 1 to 4 show hits 2 to 5, and 5 sends the
  // caption away.
  comboStep_ = (comboStep_ + 1) % (kComboLabels + 1);
  if (step == 0) {
    caption->FirstHit();
    return Note("Hit 1 slides the caption in");
  }
  if (step < kComboLabels) {
    caption->ShowHitCount(step + 1);
    return Note(fmt::format("Hit {}", step + 1));
  }
  caption->HideHitComb();
  Note("The caption slides away");
}

void GalleryArena::Strike() {
  ++strikes_;
  // Odd hits play "GetHit_Right" and even ones "Damage_01". The count goes along and reaches 5 on
  // the last hit, after which it starts over.
  dummy->GetHit(strikes_ % 2 == 1 ? "GetHit_Right" : "Damage_01", strikes_);
  if (strikes_ < kDummyStrikesToFall) return Note(fmt::format("Hit {} on the dummy", strikes_));
  strikes_ = 0;
  Note("The dummy falls");
}

void GalleryArena::Face() {
  const FaceExpression expression = kFaces[face_];
  face_ = (face_ + 1) % std::ssize(kFaces);
  // Without a picture the hero keeps the face it had, while the dummy still takes the pose.
  if (const Asset<Texture> sprite = FaceSprite(expression)) hero->SetFaceRenderTexture(sprite, dummyFace);
  dummyFace->DoFaceExpress(expression);
  Note(std::string(EnumName(expression)));
}

void GalleryArena::Bar() {
  // The flag starts as true because the first OnEnable starts the bar. It must turn together with
  // the bar, since the label offers the opposite of what is running.
  isBarRunning_ ? bar->ONTap() : bar->ACtive();
  isBarRunning_ = !isBarRunning_;
  barLabel->SetText(isBarRunning_ ? "Stop" : "Go");
  Note(isBarRunning_ ? "The bar and the arrow run" : "Both stop where they are");
}

}  // namespace edgewise
