#include "gfx/recipes.h"

namespace gfx {

namespace {

// Every art family of the generator. A new family is a new file and one line here.
const RecipeFamily* const FAMILIES[] = {
    &MECH_FAMILY, &SHOT_FAMILY,  &EFFECT_FAMILY,   &MARKER_FAMILY,   &HUD_FAMILY,
    &FONT_FAMILY,   &MENU_FAMILY, &SCENE_FAMILY, &TERRAIN_FAMILY,  &BACKDROP_FAMILY,
    &ENEMY_WALKER_FAMILY, &ENEMY_HEAVY_FAMILY, &ENEMY_FIXTURE_FAMILY, &ENEMY_FLIER_FAMILY,
    &BULLET_FAMILY,       &STAGE_MACHINERY_FAMILY, &ENEMY_BOSS_FAMILY,
    &FORTRESS_STANDARD_FAMILY, &FORTRESS_MACHINERY_FAMILY, &FORTRESS_BOSS_FAMILY,
    &FORTRESS_FINALE_FAMILY,
    &ARMADA_CRAFT_FAMILY, &ARMADA_DECK_FAMILY,     &ARMADA_BOSS_FAMILY,
    &CITY_STANDARD_FAMILY, &CITY_SET_PIECE_FAMILY,  &CITY_BOSS_FAMILY,
    &AREA_BACKDROP_FAMILY,
};

}  // namespace

const Recipe* FindRecipe(const std::string& name) {
  for (const RecipeFamily* family : FAMILIES) {
    for (int i = 0; i < family->count; ++i) {
      if (name == family->recipes[i].name) return &family->recipes[i];
    }
  }
  return nullptr;
}

}  // namespace gfx
