/*
 * Plays tweens by time. Once a frame the player adds the elapsed time to each tween that stands
 * alone and calls Seek, which works out the pass and fraction and shows them through the track. A
 * sequence is itself a tween whose track seeks its members, so they are driven by it and not by
 * the player. Handles reach a tween through State, which gives nothing once it is over, and ended
 * tweens stay in memory until the sweep after the frame's updates.
 */
#include "engine/tween/tween.h"

#include <optional>

#include "engine/base/engine.h"
#include "engine/base/fault.h"
#include "engine/base/time.h"

namespace edgewise {

struct detail::TweenState : Tracked {
  bool IsOver() const { return isKilled || !target || (owner && !*owner) || (sequence && !*sequence); }
  float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

  /// The tween may be on the stack now, so its memory is left to the player's sweep.
  void Kill() {
    isKilled = true;
    Expire();
  }

  /// Shows the moment `time` since the tween was started.
  void Seek(double time) {
    // The tolerance lets a time that rounding left just short of the delay count as reached.
    if (isFinished || time + Time::kTolerance < delay) return;
    if (!hasBegun) Begin();
    const double played = time - delay + Time::kTolerance;
    // Duration 2, three loops and time 5 give 2.5, so two passes are done and the third is half
    // played. Without a duration, a tween with a set number of loops is at its end at once.
    const double passes = duration > 0 ? std::floor(played / duration) : std::max(loops, loopsDone + 1);
    const bool isAtEnd = loops != kLoopForever && passes >= loops;
    const int loop = isAtEnd ? loops - 1 : static_cast<int>(passes);
    // Several passes skipped in one long frame are entered as one, so onLoop is raised once for
    // them.
    if (loop > loopsDone) EnterLoop(loop);
    Show(isAtEnd || duration <= 0 ? 1 : static_cast<float>((time - delay) / duration - loop));
    // Showing a value or running a callback may end the tween, hence the fresh test before each
    // further step.
    if (!IsOver()) onUpdate();
    if (isAtEnd && !IsOver()) Finish();
  }

  void Begin() {
    hasBegun = true;
    const float distance = track ? track->Begin() : 0;
    // Until now the duration held a speed: a distance of 10 at speed 5 takes 2 seconds.
    if (isSpeedBased) duration = duration > 0 ? distance / duration : 0;
    onStart();
  }

  void EnterLoop(int loop) {
    // Completes the old pass, so it must come before loopsDone changes, which decides the
    // direction.
    Show(1);
    if (track) track->Rewind();
    loopsDone = loop;
    if (!IsOver()) onLoop();
  }

  void Show(float fraction) {
    const bool isReturning = loopType == LoopType::BackAndForth && loopsDone % 2 == 1;
    // On the way back the fraction is mirrored before easing, so the same values are passed in
    // reverse order.
    if (track && !IsOver()) track->Apply(Evaluate(ease, isReturning ? 1 - fraction : fraction));
  }

  void Finish() {
    // Stops later seeks. For a sequence's member, Rewind clears it again.
    isFinished = true;
    // A sequence's member stays, to be played again by the next loop.
    if (!sequence) Kill();
    // Comes after Kill, so in the callback a lone tween already counts as over and IsTweening does
    // not find it.
    onComplete();
  }

  Owner target;
  // Optional, to tell "none was set" from "it was set and is gone"; only the latter ends the
  // tween.
  std::optional<Owner> owner, sequence;
  std::unique_ptr<TweenTrack> track;  ///< None for a delayed call.
  Signal<> onStart, onUpdate, onLoop, onComplete;
  double elapsed = 0;
  float duration = 0, delay = 0;
  int loops = 1, loopsDone = 0;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  bool isSpeedBased = false, isRealTime = false;
  bool hasBegun = false, isFinished = false, isKilled = false;
};

namespace {

using detail::TweenState;

class TweenPlayer : public Tracked {
 public:
  TweenPlayer() {
    Engine::Current().On(Phase::Tweens).Add(this, &TweenPlayer::Advance);
    Engine::Current().onShutdown.Add(this, [this] { tweens.clear(); });
  }

  std::vector<std::unique_ptr<TweenState>> tweens;

 private:
  void Advance() {
    const float gameDelta = Time::Delta(), realDelta = Time::RealDelta();
    // Callbacks may start tweens, which can move the list: hence the index, and a count taken
    // beforehand that leaves new ones for the next frame. Nothing is erased until the loop is
    // done.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
      TweenState& tween = *tweens[i];
      if (tween.IsOver() || tween.sequence) continue;
      tween.elapsed += tween.isRealTime ? realDelta : gameDelta;
      Guarded([&] { tween.Seek(tween.elapsed); });
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->IsOver(); });
  }
};

class SequenceTrack final : public TweenTrack {
 public:
  struct Member {
    float start;
    Ref<TweenState> tween;
  };

  void Apply(float progress) override {
    for (const auto& [start, tween] : members) {
      // Halfway through a length of 4, a member that starts at 1 is shown at its time 1. Before
      // its start the time is negative and Seek leaves it alone.
      if (tween && !tween->IsOver()) tween->Seek(progress * length - start);
    }
  }

  void Rewind() override {
    for (const Member& member : members) {
      if (!member.tween) continue;
      // hasBegun stays set, so a member's onStart and its track's Begin are not repeated in later
      // loops.
      member.tween->isFinished = false;
      member.tween->loopsDone = 0;
    }
  }

  std::vector<Member> members;
  float length = 0, lastAppendedAt = 0;
};

SequenceTrack& TrackOf(TweenState& sequence) {
  return static_cast<SequenceTrack&>(*sequence.track);
}

void KillOwnedBy(Owner target, bool delayedCalls) {
  for (const auto& tween : Engine::Local<TweenPlayer>().tweens) {
    // A tween without a track is a delayed call. Kill only marks it, so the list can be walked
    // meanwhile.
    if (tween->target == target && !tween->track == delayedCalls) tween->Kill();
  }
}

}  // namespace

Tween Tween::Start(Owner target, float duration, std::unique_ptr<TweenTrack> track) {
  if (!target) throw std::logic_error("use of an empty handle as a tween's target");
  // Nothing is shown until the player's next round, which leaves time to chain the setters.
  TweenState& tween = *Engine::Local<TweenPlayer>().tweens.emplace_back(std::make_unique<TweenState>());
  tween.target = target;
  tween.duration = std::max(duration, 0.f);
  tween.track = std::move(track);
  return Tween(&tween);
}

TweenState* Tween::State() const {
  auto* tween = static_cast<TweenState*>(state_.Get());
  return tween && !tween->IsOver() ? tween : nullptr;
}

template <class Change>
Tween Tween::Set(Change change) const {
  if (TweenState* tween = State()) change(*tween);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return Set([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Set([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Set([&](TweenState& tween) {
    tween.loops = count < 0 ? kLoopForever : std::max(count, 1);
    tween.loopType = type;
  });
}

Tween Tween::SpeedBased() const {
  return Set([](TweenState& tween) { tween.isSpeedBased = true; });
}

Tween Tween::RealTime(bool isRealTime) const {
  return Set([&](TweenState& tween) { tween.isRealTime = isRealTime; });
}

Tween Tween::EndWith(Owner owner) const {
  return Set([&](TweenState& tween) { tween.owner = owner; });
}

Tween Tween::OnStart(Owner owner, Action callback) const {
  return Set([&](TweenState& tween) {
    if (callback) tween.onStart.Add(owner, std::move(callback));
  });
}

Tween Tween::OnUpdate(Owner owner, Action callback) const {
  return Set([&](TweenState& tween) {
    if (callback) tween.onUpdate.Add(owner, std::move(callback));
  });
}

Tween Tween::OnLoop(Owner owner, Action callback) const {
  return Set([&](TweenState& tween) {
    if (callback) tween.onLoop.Add(owner, std::move(callback));
  });
}

Tween Tween::OnComplete(Owner owner, Action callback) const {
  return Set([&](TweenState& tween) {
    if (callback) tween.onComplete.Add(owner, std::move(callback));
  });
}

bool Tween::IsActive() const {
  return State() != nullptr;
}

void Tween::Kill() const {
  Set([](TweenState& tween) { tween.Kill(); });
}

void Tween::Complete() const {
  Set([](TweenState& tween) {
    if (tween.loops == kLoopForever) return;
    // Must precede Length, since Begin may turn a speed into the real duration.
    if (!tween.hasBegun) tween.Begin();
    tween.Seek(tween.Length());
  });
}

// Linear, so that members see time pass evenly and only their own eases shape it. The duration
// grows as members are added.
Sequence::Sequence(Owner target)
    : Tween(Start(target, 0, std::make_unique<SequenceTrack>()).SetEase(Ease::Linear)) {}

Sequence Sequence::Insert(float at, Tween tween) const {
  TweenState* sequence = State();
  TweenState* member = tween.State();
  if (!sequence || !member) return *this;
  SequenceTrack& track = TrackOf(*sequence);
  // From here on the player skips the member, and it ends when the sequence does.
  member->sequence = Owner(sequence);
  track.members.push_back({at, member});
  // The member's length is read now, so set its delay and loops before adding it. A member of
  // length 1 put at 1.5 stretches a sequence of 2 to 2.5.
  sequence->duration = track.length = std::max(track.length, at + member->Length());
  return *this;
}

Sequence Sequence::Append(Tween tween) const {
  // The old end becomes the start that Join uses too: after appending 2 seconds and then 1, a
  // joined tween starts at 2 with the second.
  if (TweenState* sequence = State()) TrackOf(*sequence).lastAppendedAt = sequence->duration;
  return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
  return State() ? Insert(TrackOf(*State()).lastAppendedAt, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // The last start is kept, so a Join after the interval still goes with the last appended tween,
  // while an Append starts after the gap.
  if (TweenState* sequence = State()) sequence->duration = TrackOf(*sequence).length += seconds;
  return *this;
}

Sequence Sequence::AppendCallback(Owner owner, Action callback) const {
  return Append(DelayedCall(owner, 0, std::move(callback)));
}

void KillTweens(Owner target) {
  KillOwnedBy(target, false);
}

bool IsTweening(Owner target) {
  return std::ranges::any_of(Engine::Local<TweenPlayer>().tweens, [&](const auto& tween) {
    return tween->target == target && tween->track && !tween->IsOver();
  });
}

Tween DelayedCall(Owner owner, float seconds, Action callback) {
  // The wait is the duration and the callback runs on completion. Having no track, it is left
  // alone by KillTweens and ended by CancelDelayedCalls.
  return Tween::Start(owner, seconds, nullptr).OnComplete(owner, std::move(callback));
}

void CancelDelayedCalls(Owner owner) {
  KillOwnedBy(owner, true);
}

}  // namespace edgewise
