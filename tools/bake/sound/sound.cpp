/*
 * Bakes a recipe into WAV bytes: layers, a score or both are rendered into one mix, which then
 * passes through effects and mastering. A single seeded noise stream feeds every stage that takes
 * noise, so their order is part of the result.
 */
#include "bake/sound/sound.h"

#include "bake/sound/effects.h"
#include "bake/sound/layer.h"
#include "bake/sound/master.h"
#include "bake/sound/score.h"
#include "bake/sound/wav.h"

namespace edgewise::bake {

std::string BakeSound(Job& job) {
  const Source recipe = job.Load();
  recipe.AllowKeys({"layers", "score", "echo", "reverb", "level", "loop", "seed"});
  Noise noise(recipe.NumberOr("seed", 0, 0, 1e6));
  const double level = recipe.NumberOr("level", 0, -30, 6);

  Samples mix;
  std::optional<double> loopSeconds;
  if (const auto layers = recipe.Find("layers")) mix = RenderLayers(ReadLayers(*layers), Note{}, noise);
  if (const auto score = recipe.Find("score")) {
    MixInto(mix, RenderScore(*score, job, noise));
    loopSeconds = LoopSeconds(*score);
  }
  // A written loop length wins over the one worked out from the score's bars.
  if (const auto loop = recipe.Find("loop")) loopSeconds = loop->Number(0.1, 60);
  // An empty mix peaks at 0 too, so a recipe with neither key also stops here.
  if (Peak(mix) == 0) recipe.Expected("\"layers\" or a \"score\" that can be heard");
  ApplyEffects(mix, recipe);

  return EncodeWav(loopSeconds ? MasterLoop(std::move(mix), *loopSeconds, level)
                               : MasterOneShot(std::move(mix), level));
}

}  // namespace edgewise::bake
