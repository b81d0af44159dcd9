// Digest of the stage map: its grids row by row (stage scripts open and close collision
// cells), the wave lists, points and bounds, and each trigger zone (a zone is cleared once
// it fires).
#include <string>

#include "digest_parts.h"
#include "stage/stage_map.h"

namespace replay {

// A wave cell is visited as its column and then its row; DigestStageMap hashes the WaveCells lists
// once per group.
template <typename V>
void VisitFields(V& v, const WaveCell& c) {
  v("column", c.column);
  v("row", c.row);
}

template <typename V>
void VisitFields(V& v, const MapRect& r) {
  v("left", r.left);
  v("right", r.right);
  v("top", r.top);
  v("bottom", r.bottom);
}

template <typename V>
void VisitFields(V& v, const StagePoint& p) {
  v("x", p.x);
  v("y", p.y);
}

template <typename V>
void VisitFields(V& v, const DirectedRect& r) {
  v("left", r.left);
  v("right", r.right);
  v("top", r.top);
  v("bottom", r.bottom);
  v("direction", r.direction);
}

namespace {

// One entry per row: "stageMap.<grid>[<row>]".
template <typename T, size_t ROWS, size_t COLUMNS>
void DigestGrid(DigestBuilder& d, const char* name, const T (&grid)[ROWS][COLUMNS]) {
  // This walks the array's full ROWS, not stageMap.Height, so rows beyond the stage's size are
  // hashed too. One hash per row keeps the entry count small while still naming the row where a
  // cell changed.
  for (size_t row = 0; row < ROWS; ++row) {
    Hasher h;
    h.Block(grid[row]);
    d.PutSlot(name, int(row), h.Digest());
  }
}

}  // namespace

// The grids, wave groups and trigger zones are hashed per row, group or zone. The remaining values
// go in as plain "stageMap." entries.
void DigestStageMap(DigestBuilder& d) {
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
  // Each group's whole list becomes one entry, "stageMap.WaveCells[<group>]", instead of one entry
  // per cell.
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
  // The zones form a table of sets by zones, so the set number goes into the entry name and each
  // zone is a slot. For example, set 2, zone 5 gives "stageMap.TriggerZones[2][5]", one hash of
  // that zone's fields.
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
}

}  // namespace replay
