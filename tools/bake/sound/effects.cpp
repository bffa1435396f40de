#include "bake/sound/effects.h"

#include "bake/sound/filter.h"

namespace edgewise::bake {
namespace {

class Delay {
 public:
  explicit Delay(size_t length) : line_(length) {}

  size_t Length() const { return line_.size(); }
  /// What went in `Length()` samples ago.
  double Oldest() const { return line_[next_]; }
  void Push(double sample) {
    line_[next_] = sample;
    if (++next_ == line_.size()) next_ = 0;
  }

 private:
  Samples line_;
  size_t next_ = 0;
};

/// Repeats, each `mix` times as loud as the last and a little duller.
void Echo(Samples& samples, double seconds, double mix) {
  const double audibleRepeats = std::log(FromDecibels(-60)) / std::log(mix);
  samples.resize(samples.size() + SampleCount(seconds * std::ceil(audibleRepeats)));
  Delay delay(SampleCount(seconds));
  Filter air(3500);
  for (double& sample : samples) {
    sample += mix * air.Process(delay.Oldest()).low;
    delay.Push(sample);
  }
}

/// Smears a click into a burst without colouring it.
double Diffuse(Delay& delay, double input) {
  constexpr double kSmear = 0.6;
  const double delayed = delay.Oldest();
  const double fed = input + kSmear * delayed;
  delay.Push(fed);
  return delayed - kSmear * fed;
}

/// A room: delays of unrelated lengths that all feed each other.
void Reverb(Samples& samples, double decay, double mix) {
  struct Path {
    Delay delay;
    double loss;
    Filter air{6000};
    double returned = 0;
  };
  std::vector<Path> paths;
  for (size_t length : {743, 929, 1093, 1301, 1549, 1787, 2053, 2381})
    paths.push_back({Delay(length), DecayFactor(Seconds(length), decay)});
  Delay diffusers[] = {Delay(131), Delay(307), Delay(449)};
  // Bass in a reverb is only mud.
  Filter rumble(250);

  samples.resize(samples.size() + SampleCount(decay));
  for (double& sample : samples) {
    double input = rumble.Process(sample).high;
    for (Delay& diffuser : diffusers) input = Diffuse(diffuser, input);
    double sum = 0;
    for (Path& path : paths) sum += path.returned = path.loss * path.air.Process(path.delay.Oldest()).low;
    for (Path& path : paths) path.delay.Push(input + path.returned - 2 * sum / paths.size());
    sample += mix * sum / std::sqrt(paths.size());
  }
}

}  // namespace

void ApplyEffects(Samples& samples, const Source& owner) {
  if (const auto echo = owner.Find("echo")) {
    echo->AllowKeys({"time", "mix"});
    Echo(samples, (*echo)["time"].Number(0.001, 2), (*echo)["mix"].Number(0.01, 0.8));
  }
  if (const auto reverb = owner.Find("reverb")) {
    reverb->AllowKeys({"time", "mix"});
    Reverb(samples, (*reverb)["time"].Number(0.05, 10), (*reverb)["mix"].Number(0, 1));
  }
}

}  // namespace edgewise::bake
