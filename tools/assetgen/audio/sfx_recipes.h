// Every sound effect recipe by name. Each family file registers its own table; the
// renderer looks a name up across all of them.
#pragma once

#include "recipe_args.h"
#include "sfx_kit.h"

namespace audiogen {

// Renders a finished effect into *out. Arguments come from the manifest line.
using SfxRecipeFn = void (*)(const RecipeArgs& args, Mono* out);

struct SfxRecipe {
  const char* name;
  SfxRecipeFn render;
};

struct SfxRecipeTable {
  const SfxRecipe* recipes;
  int count;
};

SfxRecipeTable InterfaceAndPilotSfx();   // menus, the mech's movement and pickups
SfxRecipeTable WeaponSfx();              // the mech's firearms and blade
SfxRecipeTable EnemyAndWorldSfx();       // hits, enemies, explosions, quakes, gates
SfxRecipeTable StageSfx();               // machinery and events of particular stages

const SfxRecipe* FindSfxRecipe(const std::string& name);

}  // namespace audiogen
