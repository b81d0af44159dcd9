// The table of image recipes. Each art family lives in its own file under gfx/ and
// contributes one RecipeFamily; the families are listed once, in recipes.cpp.
#pragma once

#include <cairo.h>

#include <string>

#include "manifest.h"

namespace gfx {

// Draws a whole sheet onto a transparent surface of the cut's size (cairo_get_target(cr)).
using DrawFn = void (*)(cairo_t* cr, const assetgen::ManifestEntry& entry);

struct Recipe {
  const char* name;
  DrawFn draw;
};

struct RecipeFamily {
  const char* name;
  const Recipe* recipes;
  int count;
};

extern const RecipeFamily MECH_FAMILY;
extern const RecipeFamily SHOT_FAMILY;
extern const RecipeFamily EFFECT_FAMILY;
extern const RecipeFamily MARKER_FAMILY;
extern const RecipeFamily HUD_FAMILY;
extern const RecipeFamily FONT_FAMILY;
extern const RecipeFamily MENU_FAMILY;
extern const RecipeFamily SCENE_FAMILY;
extern const RecipeFamily TERRAIN_FAMILY;
extern const RecipeFamily BACKDROP_FAMILY;
extern const RecipeFamily ENEMY_WALKER_FAMILY;
extern const RecipeFamily ENEMY_HEAVY_FAMILY;
extern const RecipeFamily ENEMY_FIXTURE_FAMILY;
extern const RecipeFamily ENEMY_FLIER_FAMILY;
extern const RecipeFamily BULLET_FAMILY;
extern const RecipeFamily STAGE_MACHINERY_FAMILY;
extern const RecipeFamily ENEMY_BOSS_FAMILY;
extern const RecipeFamily FORTRESS_STANDARD_FAMILY;
extern const RecipeFamily FORTRESS_MACHINERY_FAMILY;
extern const RecipeFamily FORTRESS_BOSS_FAMILY;
extern const RecipeFamily FORTRESS_FINALE_FAMILY;
extern const RecipeFamily ARMADA_CRAFT_FAMILY;
extern const RecipeFamily ARMADA_DECK_FAMILY;
extern const RecipeFamily ARMADA_BOSS_FAMILY;
extern const RecipeFamily CITY_STANDARD_FAMILY;
extern const RecipeFamily CITY_SET_PIECE_FAMILY;
extern const RecipeFamily CITY_BOSS_FAMILY;
extern const RecipeFamily AREA_BACKDROP_FAMILY;

// Null when no family has a recipe of that name.
const Recipe* FindRecipe(const std::string& name);

}  // namespace gfx
