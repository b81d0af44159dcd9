// The one list of the game's mutable state. A fresh run in the same process, the replays'
// digests and the test fixtures all walk it: a new record or pool is one line here (with
// the VisitFields overload beside its type), and the digest coverage test finds it.
//
// Loaded pictures, sounds and texts are not listed: they are files the game holds, not
// state it plays with, and the loaders own them.
#include <cstddef>
#include <cstring>
#include <string>

#include "base/game_state.h"
#include "base/input.h"
#include "base/play_modes.h"
#include "base/settings.h"
#include "base/state_record.h"
#include "bullets/bullet_pool.h"
#include "bullets/missile_pool.h"
#include "core/camera.h"
#include "core/effects.h"
#include "core/solids.h"
#include "core/stage_display.h"
#include "core/warning_markers.h"
#include "core/world_state.h"
#include "enemy/enemy_pool.h"
#include "frontend/game_over_menu.h"
#include "frontend/slot_list.h"
#include "frontend/slot_screens.h"
#include "frontend/title_menu.h"
#include "media/frame.h"
#include "media/hud_state.h"
#include "media/sound.h"
#include "parts/part_pool.h"
#include "platform/platform.h"
#include "player/items.h"
#include "player/player.h"
#include "player/player_shot.h"
#include "player/weapons.h"
#include "stage/stage_assets.h"
#include "stage/stage_map.h"

namespace state {
namespace {

// The gameplay random sequence: every run from the title reseeds it, a fresh process
// holds seed 1.
StateRecord GameplayRandom() {
  StateRecord r{"game.random15"};
  r.reset = [] { SeedRandom15(1); };
  r.digest = [](DigestBuilder& d) {
    EntryVisitor v{&d};
    v("game.random15", Random15State());
  };
  return r;
}

// State the platform keeps for the game: its random integers and where it last put the
// pointer (the game warps it, and the next frames aim from there). The platform starts
// and seeds them itself, so a reset leaves them alone.
StateRecord PlatformState() {
  StateRecord r{"platform"};
  r.reset = [] {};
  r.digest = [](DigestBuilder& d) {
    EntryVisitor v{&d};
    v("game.libraryRandom", platform::RandomState());
    const platform::InputFrame& input = platform::CurrentInput();
    v("input.pointerX", input.mouseX);
    v("input.pointerY", input.mouseY);
  };
  return r;
}

// The clock readings and the frame rate count come from the clock, which gameplay never
// reads; the canvas handle is fixed for a display build.
StateRecord FrameRecord() {
  StateRecord r = Fields("frame.", frame);
  r.undigested = {{offsetof(FrameState, canvas), sizeof(int)},
                  {offsetof(FrameState, lastFrameTime), sizeof(uint32_t)},
                  {offsetof(FrameState, framesThisSecond), sizeof(int32_t)},
                  {offsetof(FrameState, lastFpsTime), sizeof(uint32_t)},
                  {offsetof(FrameState, fps), sizeof(int32_t)}};
  return r;
}

// The date a slot was saved on comes from the clock: it is shown, never played.
StateRecord SlotListRecord() {
  StateRecord r = Fields("slotList.", slotList);
  for (size_t row = 0; row < LOAD_LIST_ROWS; ++row) {
    r.undigested.push_back(
        {offsetof(SlotList, rows) + row * sizeof(SlotRow) + offsetof(SlotRow, date), sizeof(SlotRow::date)});
  }
  return r;
}

StateRecord StageDisplayRecord() {
  StateRecord r = Fields("stageDisplay.", stageDisplay);
  r.reset = [] { stageDisplay = StageBackdropSet(1); };
  return r;
}

// The moving solids: the table's own values field by field, each body as a slot.
StateRecord PlatformTableRecord() {
  StateRecord r{"PlatformTable.", &PlatformTable, sizeof PlatformTable, sizeof PlatformTable};
  r.reset = [] { ResetPlatformTable(); };  // every entry free (-1), not slot 0
  r.digest = [](DigestBuilder& d) {
    EntryVisitor v{&d};
    d.prefix = "PlatformTable.";
    v("entries", PlatformTable.entries);
    v("used", PlatformTable.used);
    d.prefix = "";
    DigestPool(d, "PlatformTable.bodies", PlatformTable.bodies);
  };
  r.describeSlot = [](const std::string& pool, int slot, std::string* text) {
    return pool == "PlatformTable.bodies" && DescribeSlot(PlatformTable.bodies, slot, text);
  };
  r.clearPadding = ClearPaddingOf<PlatformTableState>;
  return r;
}

// The stage map: its grids row by row (stage scripts open and close collision cells), the
// wave lists, points and bounds, and each trigger zone (a zone is cleared once it fires).
StateRecord StageMapRecord() {
  StateRecord r{"stageMap.", &stageMap, sizeof stageMap, sizeof stageMap};
  r.reset = [] { std::memset(static_cast<void*>(&stageMap), 0, sizeof stageMap); };
  r.digest = [](DigestBuilder& d) {
    const StageMap& m = stageMap;
    EntryVisitor v{&d};
    d.prefix = "stageMap.";
    v("Width", m.Width);
    v("Height", m.Height);
    DigestGrid(d, "HaikeiTiles", m.HaikeiTiles);
    DigestGrid(d, "ChikeiTiles", m.ChikeiTiles);
    DigestGrid(d, "SpawnTypes", m.SpawnTypes);
    DigestGrid(d, "CollisionCodes", m.CollisionCodes);
    DigestGrid(d, "CellAttributes", m.CellAttributes);
    for (int group = 0; group < WAVE_GROUP_COUNT; ++group) {
      Hasher h;
      HashVisitor cells{&h};
      cells("WaveCells", m.WaveCells[group]);
      d.PutSlot("WaveCells", group, h.Digest());
    }
    v("BackdropWidth", m.BackdropWidth);
    v("BackdropHeight", m.BackdropHeight);
    DigestGrid(d, "MapbTiles", m.MapbTiles);
    DigestGrid(d, "Mapb2Tiles", m.Mapb2Tiles);
    v("StagePoints", m.StagePoints);
    for (int set = 0; set < TRIGGER_SET_COUNT; ++set) {
      const std::string name = "TriggerZones[" + std::to_string(set) + "]";
      for (int zone = 0; zone < TRIGGER_ZONE_COUNT; ++zone) {
        Hasher h;
        HashVisitor fields{&h};
        VisitFields(fields, m.TriggerZones[set][zone]);
        d.PutSlot(name.c_str(), zone, h.Digest());
      }
    }
    v("StageBounds", m.StageBounds);
    v("DirectedZone", m.DirectedZone);
    v("InitialAim", m.InitialAim);
    v("BackdropWrapX", m.BackdropWrapX);
    v("BackdropWrapY", m.BackdropWrapY);
    d.prefix = "";
  };
  r.clearPadding = ClearPaddingOf<StageMap>;
  r.sampledBytes = offsetof(StageMap, StagePoints);
  return r;
}

std::vector<StateRecord> BuildList() {
  return {
      // The session: game-wide values, random sequences, input, settings, pacing, sound.
      Fields("game.", game),
      GameplayRandom(),
      PlatformState(),
      Fields("input.", inputState),
      Fields("settings.", settings),
      Fields("settings.", balanceTable),
      FrameRecord(),
      Fields("sound.", soundState),
      // The mech.
      Fields("player.", player),
      Fields("playerFrame.", playerFrame),
      Fields("weaponState.", weaponState),
      Value("modes.ControlMode", ControlMode),
      Value("modes.FlightMode", FlightMode),
      Pool("playerShots", playerShots),
      Pool("items", items),
      // The world.
      Fields("camera.", camera),
      Fields("shake.", shake),
      Fields("world.", world),
      StageDisplayRecord(),
      Fields("hud.", hud),
      Fields("stageAssets.", stageAssets),
      PlatformTableRecord(),
      Pool("Effects", Effects),
      Pool("WarningMarkers", WarningMarkers),
      StageMapRecord(),
      // The enemies.
      Pool("EnemyPool", EnemyPool),
      Fields("enemyBands.", enemyBands),
      Pool("PartPool", PartPool),
      Fields("partPool.", partPoolCounters),
      Pool("EnemyBulletPool", EnemyBulletPool),
      Fields("bullets.", bulletWorld),
      Pool("MissilePool", MissilePool),
      Fields("missiles.", missileCounters),
      // The menus that live across frames.
      Fields("titleMenu.", titleMenu),
      Fields("slotScreen.", slotScreen),
      SlotListRecord(),
      Fields("gameOverScreen.", gameOverScreen),
  };
}

}  // namespace

const std::vector<StateRecord>& StateRecords() {
  static const std::vector<StateRecord> records = BuildList();
  return records;
}

void ResetGameState() {
  for (const StateRecord& record : StateRecords()) record.reset();
}

}  // namespace state
