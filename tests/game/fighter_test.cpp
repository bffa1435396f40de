/*
 * Plays whole duels in the booted game and checks what fighters do to each other: damage, turns,
 * knock-outs, blocks, taunts, weapons and revival. StartDuel boots a level, waits for the hero's
 * first turn and records the damage of each blow in blows. Square then resets both fighters for
 * another exchange, so that one boot can serve many combos. The two Expect helpers walk through
 * the combos of one attacker by way of ForEachCombo, and the tests choose the level, the attacker
 * and the frame length. Tests that knock a fighter out repeatedly call InterceptResults first,
 * since the real end of a duel would leave the stage.
 */
#include <numeric>

#include "engine/base/time.h"
#include "engine/scene/templates.h"
#include "game/duel/game_manager.h"
#include "game/effects/pooled_effect.h"
#include "game/fighter/player.h"
#include "game/user_save_data.h"
#include "support/game_test.h"

namespace edgewise {
namespace {

// A level whose opponent is the spider; the spider's damage test asserts this before relying on
// it.
constexpr int kSpiderLevel = 7;
// Health that the taps of about 1000 cannot use up, and, when given as damage, a blow that fells a
// fighter of the first level.
constexpr std::int64_t kPlenty = 1'000'000;

class Fighters : public test::GameTest {
 protected:
  void StartDuel(int level = 1) {
    // The level must be stored before the boot, which sets up the duel for it.
    UserSaveData::Ins()->currentLevel = level;
    BootInto();
    manager = GameManager::Ins();
    ASSERT_TRUE(StepUntil([&] { return manager->Hero() && manager->Hero()->isMyTurn; }));
    hero = manager->Hero();
    enemy = manager->Enemy();
    GameEvent& hub = *GameEvent::Ins();
    // Damage to either side lands in the same list, so the helpers work the same for both
    // attackers.
    for (auto* signal : {&hub.onDameOnMe, &hub.onDameOnTheir})
      signal->Add(hero, [this](std::int64_t dame) { blows.push_back(dame); });
  }

  /// Counts the ends of duels in place of the controller and the screens, so that one duel serves for many.
  void InterceptResults() {
    GameEvent& hub = *GameEvent::Ins();
    // Three signals share one counter, so a count of 1 also proves that no second kind of ending
    // followed the first.
    for (auto* signal : {&hub.onWin, &hub.onLose, &hub.onShowKOTxt})
      signal->Assign(hero, [this] { ++results; });
    hero->SetUpKey(false, {});
    enemy->SetUpKey(false, {});
  }

  /// Both stand fresh and in range, and it is the attacker's turn.
  void Square(Player& attacker, std::int64_t targetHP) {
    attacker.SetUpProfile(kPlenty, kPlenty);
    attacker.targetEnemy->SetUpProfile(kPlenty, targetHP);
    enemy->Object().SetPosition(hero->Object().Position() - kRight * GameConfig::Ins().minAttackDistance);
    attacker.ActiveTurnForTest();
    manager->currentActiveTurnPlayer = attacker;
    // Cleared last, so that nothing signalled during the setup counts towards the next exchange.
    blows.clear();
    results = 0;
  }

  // Runs check once for each combo of the attacker's family, with cheatComboAnimID as both the
  // loop counter and the choice that DoCombo obeys. The check receives the number of hits in the
  // whole combo. A failed ASSERT inside it leaves only that call, so the remaining combos still
  // run and the choice is still reset to -1 afterwards.
  template <class Check>
  void ForEachCombo(Player& attacker, Check check) {
    const auto combos = GameConfig::Ins().GetComboWithWeapon(attacker.isMonsterBoss ? ActionType::SPIDER_KING
                                                                                    : ActionType::ZORORO);
    for (attacker.cheatComboAnimID = 0; attacker.cheatComboAnimID < std::ssize(combos);
         ++attacker.cheatComboAnimID) {
      const ComboConfig& combo = *combos[attacker.cheatComboAnimID];
      SCOPED_TRACE(attacker.Object().name + ": " + combo.name);
      int allHits = 0;
      for (const AnimRefData& step : combo.animData) allHits += std::ssize(step.hitDataOverride);
      check(allHits);
    }
    attacker.cheatComboAnimID = -1;
  }

  // Steps until the attacker's turn ends, for at most 15 seconds of frames. A turn that ends
  // without going to the target also counts as a failure, hence the check of the manager rather
  // than of isMyTurn.
  bool TurnPasses(Player& attacker, double frameLength = 1.0 / kFramesPerSecond) {
    for (double time = 0; time < 15 && attacker.isMyTurn; time += frameLength) Step(1, frameLength);
    return manager->currentActiveTurnPlayer == attacker.targetEnemy;
  }

  // Plays each combo at each strength of tap and expects the blows to add up to the tapped damage
  // exactly. A full combo lands all its authored hits, while a weaker tap lands as many as it
  // scored.
  void ExpectExactDamage(Player& attacker, double frameLength) {
    // A prime, so it never divides evenly among several hits: two hits of 498 would lose 1, which
    // the sum below would reveal.
    constexpr std::int64_t kTapped = 997;
    ForEachCombo(attacker, [&](int allHits) {
      for (int hits = 1; hits <= Player::kFullCombo; ++hits) {
        SCOPED_TRACE(hits);
        Square(attacker, kPlenty);
        attacker.DoCombo(kTapped, hits);
        ASSERT_TRUE(TurnPasses(attacker, frameLength));
        EXPECT_EQ(std::ssize(blows), hits == Player::kFullCombo ? allHits : hits);
        EXPECT_EQ(std::accumulate(blows.begin(), blows.end(), std::int64_t{0}), kTapped);
        EXPECT_EQ(attacker.targetEnemy->currentHP, kPlenty - kTapped);
        EXPECT_FALSE(attacker.targetEnemy->isLaydown);
      }
    });
  }

  // Makes each hit of each combo the fatal one in turn and expects a single ending. The combo runs
  // at full health until one hit before the fatal one, and then the target's health drops to 1.
  void ExpectKnockOutAtAnyHit(Player& attacker) {
    Player& target = *attacker.targetEnemy;
    ForEachCombo(attacker, [&](int allHits) {
      for (int fatal = 1; fatal <= allHits; ++fatal) {
        SCOPED_TRACE(fatal);
        // When the first hit is to be fatal, the health has to be low before DoCombo starts, so
        // that the combo is fatal from its beginning.
        Square(attacker, fatal == 1 ? 1 : kPlenty);
        attacker.DoCombo(1000, Player::kFullCombo);
        ASSERT_TRUE(StepUntil([&] { return std::ssize(blows) == fatal - 1; }));
        target.currentHP = 1;
        ASSERT_TRUE(StepUntil([&] { return results > 0; }, 5));
        // The result arrives while the knock-out still plays in slow motion.
        EXPECT_LT(Time::Scale(), 1);
        // Long enough for the slow motion to end and for any surplus blow, second result or change
        // of turn to show itself in the checks that follow.
        StepSeconds(6);
        EXPECT_EQ(std::ssize(blows), fatal);
        EXPECT_EQ(results, 1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(manager->currentActiveTurnPlayer.Get(), &attacker);
      }
    });
  }

  Ref<GameManager> manager;
  Ref<Player> hero, enemy;
  std::vector<std::int64_t> blows;
  int results = 0;
};

TEST_F(Fighters, EverySwordComboDealsTheTappedDamageAndPassesTheTurn) {
  StartDuel();
  ExpectExactDamage(*hero, 1.0 / 60);
  // Eight frames a second are coarse enough for a single frame to skip past the moments of hits,
  // none of which may get lost.
  ExpectExactDamage(*enemy, 1.0 / 8);
}

TEST_F(Fighters, SoDoesEveryComboByOrAgainstTheSpider) {
  StartDuel(kSpiderLevel);
  ASSERT_TRUE(enemy->isMonsterBoss);
  ExpectExactDamage(*enemy, 1.0 / 60);
  ExpectExactDamage(*hero, 1.0 / 30);
}

TEST_F(Fighters, AKnockOutAtAnyHitEndsTheDuelOnce) {
  for (const int level : {1, kSpiderLevel}) {
    // The level is read at boot, so the second round needs a fresh engine; StartDuel then replaces
    // the references to the old fighters.
    Restart();
    StartDuel(level);
    InterceptResults();
    ExpectKnockOutAtAnyHit(*hero);
    ExpectKnockOutAtAnyHit(*enemy);
  }
}

// Each step runs until its cut frame and then holds for one frame more, at any number of steps.
TEST_F(Fighters, EachComboStepHoldsOneFrameBeforeTheNext) {
  StartDuel();
  constexpr double kFrame = 1.0 / 64;  // Exact in binary, so that the steps' clocks come out exactly.
  const auto combos = GameConfig::Ins().GetComboWithWeapon(ActionType::ZORORO);
  for (hero->cheatComboAnimID = 0; hero->cheatComboAnimID < std::ssize(combos); ++hero->cheatComboAnimID) {
    const auto& steps = combos[hero->cheatComboAnimID]->animData;
    SCOPED_TRACE(combos[hero->cheatComboAnimID]->name);
    Square(*hero, kPlenty);
    // A step begins where the model takes a new clip, or starts its clip again.
    std::string state(hero->animator->CurrentState());
    // Clip and time are sampled before DoCombo, so that the first step registers as a start at
    // frame 0.
    float time = hero->animator->NormalizedTime();
    std::vector<int> starts;
    hero->DoCombo(997, Player::kFullCombo);
    // The loop looks first and steps afterwards, so the frame numbers count steps since DoCombo.
    for (int frame = 0; hero->isMyTurn && frame < 15 * 64; Step(1, kFrame), ++frame) {
      const float now = hero->animator->NormalizedTime();
      if (hero->animator->CurrentState() != state || now < time) starts.push_back(frame);
      state = hero->animator->CurrentState();
      time = now;
    }
    // There may be more starts than steps, because the clip that follows the combo also counts as
    // one. Only the gaps between the steps are compared.
    ASSERT_GE(starts.size(), steps.size());
    for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
      // Cut frames count sixtieths of a second and are rounded up to frames of 1/64: a cut at 31
      // is 33.07 frames, hence 34, and the next step starts after 35.
      const int runs = (steps[k].cutFrameOverride * 64 + 59) / 60;
      EXPECT_EQ(starts[k + 1] - starts[k], runs + 1) << "step " << k;
    }
  }
  hero->cheatComboAnimID = -1;
}

TEST_F(Fighters, ABlockHoldsThroughAComboAndAFinisher) {
  StartDuel();
  int cries = 0;
  GameEvent::Ins()->onHaptic.Add(hero, [&](HAPTIC_EVENT event) {
    cries += event == HAPTIC_EVENT::HIT || event == HAPTIC_EVENT::HIT_POWER_UP ||
             event == HAPTIC_EVENT::DOWN_NO_BOOSTER;
  });
  // With 150 health the first hit would be fatal, so it comes as a finisher.
  for (const std::int64_t health : {kPlenty, std::int64_t{150}}) {
    Square(*enemy, health);
    hero->BlockDameActive();
    StepSeconds(2);
    AudioSource& voice = *hero->sfxPlayer->audioSource;
    // A marker value: a cry that set its own volume on this source would change it.
    voice.SetVolume(0.5f);
    enemy->DoCombo(1000, 2);
    // Stops at the first failure, which would otherwise be reported again on each frame.
    while (enemy->isMyTurn && !HasFailure()) {
      EXPECT_EQ(hero->animator->CurrentState(), "Defend");
      EXPECT_EQ(voice.Volume(), 0.5f) << "the voice keeps its volume";
      Step();
    }
    EXPECT_FALSE(hero->isBlockActive);
    EXPECT_FALSE(hero->subWpInHand->IsActive());
    EXPECT_GE(health - hero->currentHP, health == kPlenty ? 98 : 33);
    // The upper bounds are 19 percent of the damage: 190 of the full 1000, and 95 of 500 for the
    // finisher.
    EXPECT_LE(health - hero->currentHP, health == kPlenty ? 190 : 95);
  }
  EXPECT_EQ(cries, 0) << "a blow on the guard draws no cry";
}

// A guard taken during a taunt outlasts the taunt, and the gesture of a heal does not outlast the guard.
TEST_F(Fighters, AGuardTakenInMidTauntHoldsAndAGestureDoesNotBringItBack) {
  StartDuel();
  hero->ActiveTurn();  // The opponent taunts while the hero's turn waits for the power bar.
  ASSERT_TRUE(StepUntil([&] { return enemy->isDoingSubAnim; }, 10));
  enemy->BlockDameActive();
  // Time for the taunt to run out, after which the guard must still be up.
  StepSeconds(4);
  EXPECT_EQ(enemy->animator->CurrentState(), "Defend");

  hero->BlockDameActive();
  hero->Add20HP(1);
  StepSeconds(0.5);
  hero->ActiveTurn();  // The next turn ends the guard before the gesture is over.
  StepSeconds(1);
  EXPECT_FALSE(hero->isBlockActive);
  EXPECT_NE(hero->animator->CurrentState(), "Defend");
}

TEST_F(Fighters, TheOpponentAttacksThreeRealSecondsAfterItsTurnBeginsInRangeEvenInSlowMotion) {
  StartDuel();
  int attacks = 0;
  GameEvent::Ins()->onEnemyDoingCombo.Add(hero, [&] { ++attacks; });
  for (const float timeScale : {1.f, 0.5f}) {
    SCOPED_TRACE(timeScale);
    attacks = 0;
    Square(*enemy, kPlenty);
    enemy->ActiveTurn();
    Time::SetScale(timeScale);
    int frames = 0;
    // The limit lies well above 3 seconds, so that a wait on the scaled clock, which would take 6
    // at half speed, shows up as a wrong number and not as a timeout.
    for (; attacks == 0 && frames < 10 * kFramesPerSecond; ++frames) Step();
    EXPECT_NEAR(frames, 3 * kFramesPerSecond, 2);
    // Back to full speed before the attack plays, as TurnPasses allows only 15 seconds for it.
    Time::SetScale(1);
    ASSERT_TRUE(TurnPasses(*enemy));
  }
}

// Above a third of its health it defies the attacker, and from there down it cowers.
TEST_F(Fighters, TheWaitingFighterTauntsBoldlyUntilItsHealthIsLow) {
  StartDuel();
  hero->ActiveTurn();  // The walk onto the stage leaves no time for taunts; a turn does.
  // Waits up to ten seconds for a taunt from the given list, recognised by the animator's state
  // bearing the name of one of its clips.
  const auto tauntsWith = [&](const std::vector<Asset<AnimationClip>>& clips) {
    return StepUntil(
        [&] {
          return std::ranges::any_of(
              clips, [&](const auto& clip) { return clip->Name() == enemy->animator->CurrentState(); });
        },
        10);
  };
  EXPECT_TRUE(tauntsWith(GameConfig::Ins().defiantClip));
  // Exactly at the threshold, where the cowering must already begin.
  enemy->currentHP = enemy->m_MaxHP / 3;
  EXPECT_TRUE(tauntsWith(GameConfig::Ins().terrifyClip));
}

TEST_F(Fighters, AClipAfterAFallBringsBackTheModelEvenOfTheSpider) {
  StartDuel(kSpiderLevel);
  for (const Ref<Player>& fighter : {hero, enemy}) {
    // Imitates the end of a fall, where root motion has carried the model away from its fighter.
    // The next clip must switch that off and put the model back on the spot, or the fighter would
    // be drawn beside its own position.
    fighter->animator->applyRootMotion = true;
    fighter->animator->Object().SetLocalPosition({0.5f, 0, -0.3f});
    fighter->CrossFade("Idle", 0.1f);
    EXPECT_FALSE(fighter->animator->applyRootMotion);
    EXPECT_EQ(fighter->animator->Object().LocalPosition(), Vec3(0)) << fighter->Object().name;
  }
}

TEST_F(Fighters, SurplusHitEventsDoNothing) {
  StartDuel();
  Square(*hero, kPlenty);
  hero->DoCombo(1000, 2);
  // Hit is what a clip's event calls. Here it comes on every frame, so it lands both hits of the
  // tap early and then has to be ignored, even after the turn is over.
  for (int frame = 0; frame < 120; ++frame, Step()) hero->Hit();
  EXPECT_EQ(blows.size(), 2u);
  EXPECT_EQ(enemy->currentHP, kPlenty - 1000);
}

// A combo may open with a step of several hits, and a weak tap then ends in the middle of that step.
TEST_F(Fighters, AWeakTapEndsInTheMiddleOfAStep) {
  content.Write("settings/GameConfig/opening_thrusts.json", R"([
    {"id": 1, "name": "Opening thrusts", "comboIndex": 0, "type": "ZORORO", "animData": [
      {"id": 1, "name": "TripleThrust", "refAnimDataID": 12, "actionType": "ZORORO", "cutFrameOverride": 55,
       "hitDataOverride": "@settings/GameConfig/hits/triple_thrust.json"},
      {"id": 2, "name": "SlashBack", "refAnimDataID": 2, "actionType": "ZORORO", "cutFrameOverride": 31,
       "hitDataOverride": "@settings/GameConfig/hits/slash_back.json"},
      {"id": 3, "name": "SlashAcross", "refAnimDataID": 3, "actionType": "ZORORO", "cutFrameOverride": 33,
       "hitDataOverride": "@settings/GameConfig/hits/slash_across.json"}]}])");
  // The spider's combos stay in the list, because the override replaces the whole setting.
  options.settingOverrides.push_back(
      R"(GameConfig.comboChainConfig=["@settings/GameConfig/opening_thrusts.json", "@settings/GameConfig/spider_combos.json"])");
  // Settings are read at startup, so both the new file and the override need a restart to take
  // effect.
  Restart();
  StartDuel();
  for (const int hits : {1, 2}) {
    SCOPED_TRACE(hits);
    Square(*hero, kPlenty);
    hero->DoCombo(1000, hits);
    ASSERT_TRUE(TurnPasses(*hero));
    EXPECT_EQ(std::ssize(blows), hits);
    // The full damage must fall on the one or two hits that land, although the step has more to
    // offer.
    EXPECT_EQ(enemy->currentHP, kPlenty - 1000);
  }
}

TEST_F(Fighters, EveryPartOfAFightersWeaponsDrawsInItsOwnersLayer) {
  // The revive shot leaves out the opponent and its weapons by their layers.
  StartDuel();
  for (const auto& [fighter, layer] : {std::pair{hero, "Character"}, {enemy, "Weapon"}}) {
    for (const Ref<SceneObject>& weapon : {fighter->mainWp, fighter->subWp, fighter->subWpInHand}) {
      // Inactive parts count too: the guard's weapon in the hand is hidden while no block is up.
      const auto renderers = weapon->GetAllInChildren<Renderer>(Inactive::Include);
      // Without this, a weapon with no renderers would pass the loop unchecked.
      ASSERT_FALSE(renderers.empty());
      for (const Ref<Renderer>& part : renderers)
        EXPECT_EQ(part->Object().layer, Layer::Named(layer))
            << fighter->Object().name << " " << part->Object().name;
    }
  }
}

TEST_F(Fighters, AStoredSkinPastTheEndOfTheListWraps) {
  StartDuel();
  // A copy, so that the extra texture does not reach the shared configuration.
  PlayerConfig config = *GameConfig::Ins().FindPlayer(2);
  config.playerRevavazoTexture.push_back(LoadAsset<Texture>("skins/plain"));
  enemy->SetUpPlayerConfig(config, 5);
  EXPECT_EQ(enemy->bodyRenderer->SharedMaterial().texture, config.playerRevavazoTexture[1]);
  // The wrapped index is saved, not the stored 5: with two textures, 5 % 2 gives 1.
  EXPECT_EQ(UserSaveData::Ins()->lastEnemySkinIndex, 1);
}

TEST_F(Fighters, EveryFighterAndKatanaCanTakeTheStage) {
  StartDuel();
  const GameConfig& config = GameConfig::Ins();
  for (const PlayerConfig& record : config.playerConfigs) {
    Player& fighter = *Instantiate(*record.playerTemplate).Get<Player>();
    // Weapon indices count from 0 and the records' ids from 1.
    UserSaveData::Ins()->currentIndexWeapon = UserSaveData::Ins()->currentIndexSubWeapon = record.id - 1;
    fighter.SetPlayerPos(PlayerPos::Player1);
    fighter.LoadWeapon(*config.FindWeapon(record.weaponType), *config.FindWeapon(record.subWeaponType),
                       false);
    fighter.SetUpPlayerConfig(record, -1);
    fighter.ComboReview(0, [&] { ++results; });
  }
  StepSeconds(5);
  // One callback from each fighter proves that each review came to its end. A review is for show,
  // so no damage may be signalled.
  EXPECT_EQ(results, std::ssize(config.playerConfigs));
  EXPECT_TRUE(blows.empty());
}

TEST_F(Fighters, EvenAnInstantReviveGivesTenHealthAndOneTurn) {
  StartDuel();
  InterceptResults();
  Square(*enemy, 5);
  enemy->DoCombo(100, 1);
  ASSERT_TRUE(StepUntil([&] { return results == 1; }));
  const int turns = hero->turnCount;
  // Revived as soon as the knock-out is announced, while its slow motion is still running.
  // Whatever the knock-out has left pending must not grant a second turn or leave the clock slowed
  // in the 8 seconds that follow.
  manager->SetUpMoreTurn();
  StepSeconds(8);
  EXPECT_EQ(hero->currentHP, 10);
  EXPECT_EQ(hero->turnCount, turns + 1);
  EXPECT_TRUE(hero->isMyTurn);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Fighters, TheHeroFetchesTheDroppedKey) {
  StartDuel();
  int claims = 0;
  GameEvent::Ins()->claimRewardWhenHaveKey.Add(hero, [&] { ++claims; });
  // InterceptResults is left out here because it would take the key away.
  hero->DoCombo(kPlenty, 1);
  ASSERT_TRUE(StepUntil([&] { return claims > 0; }));
  EXPECT_EQ(UserSaveData::Ins()->keysGacha, 1);
}

TEST_F(Fighters, AFighterThatIsDestroyedLeavesItsEffectsAndTheClockBehind) {
  StartDuel();
  InterceptResults();
  hero->PowerUp();
  hero->DoCombo(kPlenty, 1);
  ASSERT_TRUE(StepUntil([&] { return enemy->isKO; }));
  // Collected while the effects still hang on the hero; the references then tell whether they
  // outlive it.
  const auto effects = hero->Object().GetAllInChildren<PooledEffect>();
  ASSERT_EQ(effects.size(), 2u) << "the aura and the cut";

  content.Write("scenes/Empty.json", "[]");
  // Destroyed in the middle of the knock-out, so nobody is left to finish its slow motion or to
  // return its effects later. Both must happen on destruction.
  for (const Ref<Player>& fighter : {hero, enemy}) fighter->Object().Destroy();
  Scene::Current().Load("Empty");
  for (const Ref<PooledEffect>& effect : effects) EXPECT_TRUE(effect && !effect->Object().IsActiveSelf());
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace edgewise
