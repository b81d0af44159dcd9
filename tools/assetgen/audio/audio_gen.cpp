/*
 * Turns a recipe string into a finished file. The recipe is parsed into a name and arguments, the
 * name picks a sound recipe or a track, the samples are rendered, and the result is encoded as WAV
 * or Ogg Vorbis. Each output buffer is cleared first, so a failure leaves it empty and puts the
 * reason in error.
 */
#include "audio_gen.h"

#include <cmath>
#include <vector>

#include "music.h"
#include "pcm_files.h"
#include "recipe_args.h"
#include "sfx_recipes.h"

namespace audiogen {

const SfxRecipe* FindSfxRecipe(const std::string& name) {
  // The tables are searched in this order, so the first table holding a name wins.
  static const SfxRecipeTable TABLES[] = {InterfaceAndPilotSfx(), WeaponSfx(), EnemyAndWorldSfx(),
                                          StageSfx()};
  for (const SfxRecipeTable& t : TABLES)
    for (int i = 0; i < t.count; ++i)
      if (name == t.recipes[i].name) return &t.recipes[i];
  return nullptr;
}

bool RenderSound(const std::string& recipe, std::vector<uint8_t>* wav, std::string* error) {
  wav->clear();
  RecipeArgs args;
  if (!ParseRecipe(recipe, &args, error)) return false;
  const SfxRecipe* r = FindSfxRecipe(args.name);
  if (!r) {
    *error = "no sound recipe named '" + args.name + "'";
    return false;
  }
  Mono samples;
  r->render(args, &samples);
  std::vector<float> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // A single NaN or infinite sample rejects the whole sound.
    if (!std::isfinite(samples[i])) {
      *error = "sound recipe '" + args.name + "' produced an invalid sample";
      return false;
    }
    pcm[i] = float(samples[i]);
  }
  *wav = EncodeWav(pcm);
  return true;
}

bool RenderMusic(const std::string& recipe, std::vector<uint8_t>* ogg, std::string* error) {
  ogg->clear();
  RecipeArgs args;
  if (!ParseRecipe(recipe, &args, error)) return false;
  const TrackDef* track = FindTrack(args.name);
  if (!track) {
    *error = "no music recipe named '" + args.name + "'";
    return false;
  }
  bool bad = false;
  // Quality defaults to 0.3 when the recipe gives none.
  double quality = ArgNumber(args, "quality", 0.3, &bad);
  if (bad || quality < -0.1 || quality > 1.0) {
    *error = "music quality must be a number in -0.1..1";
    return false;
  }
  StereoMix mix;
  RenderTrack(*track, &mix);
  return EncodeOgg(mix.left, mix.right, quality, ogg, error);
}

}  // namespace audiogen
