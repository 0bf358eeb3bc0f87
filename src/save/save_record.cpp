#include "save/save_record.h"

#include "creatures/kinds.h"
#include "shell/game.h"
#include "shell/items.h"
#include "world/tile_codes.h"

namespace miltea {

namespace {

// The record, field by field in file order, with the values a sound record
// holds. G is Game or const Game; the visitor decides what a visit does.
template <typename G, typename Visit>
void EachSaveField(G& g, Visit& visit) {
  visit.Int32("RoomX", g.RoomX, 0, 6);
  visit.Int32("RoomY", g.RoomY, 0, 12);
  visit.Int32("HeroX", g.HeroX, 0, 480);
  visit.Int32("HeroY", g.HeroY, 0, 288);
  visit.Int32("StoryStage", g.StoryStage, 0, 17);
  visit.Int32("MusicNo", g.MusicNo, 0, 2);
  visit.Int32("SwordNo", g.SwordNo, 0, 3);
  visit.Int32("HeroHP", g.HeroHP, 1, kFullHeroHP);
  for (int slot = 0; slot < items::kKeySlots; ++slot) visit.Byte("Items", slot, g.Items[slot], items::kNoKey, items::kKey);
  visit.Byte("Items", items::kCarried, g.Items[items::kCarried], items::kNothingCarried, items::kHerb);
  for (int i = 0; i < kSpecialTiles; ++i) visit.StateByte(i, g.SpecialState[i]);
}

class Writer {
 public:
  void Int32(const char*, std::int32_t v, int, int) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) record.at(pos_++) = static_cast<std::uint8_t>(u >> (8 * i));
  }
  void Byte(const char*, int, std::uint8_t v, int, int) { record.at(pos_++) = v; }
  void StateByte(int, std::uint8_t v) { record.at(pos_++) = v; }

  SaveRecord record{};

 private:
  int pos_ = 0;
};

std::int32_t Int32At(const SaveRecord& r, int pos) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(r.at(pos + i)) << (8 * i);
  return static_cast<std::int32_t>(u);
}

class Reader {
 public:
  explicit Reader(const SaveRecord& r) : r_(r) {}
  void Int32(const char*, std::int32_t& v, int, int) {
    v = Int32At(r_, pos_);
    pos_ += 4;
  }
  void Byte(const char*, int, std::uint8_t& v, int, int) { v = r_.at(pos_++); }
  void StateByte(int, std::uint8_t& v) { v = r_.at(pos_++); }

 private:
  const SaveRecord& r_;
  int pos_ = 0;
};

// Registry entries in use: everything up to the last entry with a cell.
// The entries after it were never registered and hold zeros.
int RegistryEntriesInUse(const Game& g) {
  for (int i = kSpecialTiles - 1; i >= 0; --i) {
    const SpecialTile& t = g.SpecialTiles[i];
    if (t.RoomX != 0 || t.RoomY != 0 || t.Col != 0 || t.Row != 0) return i + 1;
  }
  return 0;
}

bool SameCell(const SpecialTile& a, const SpecialTile& b) {
  return a.RoomX == b.RoomX && a.RoomY == b.RoomY && a.Col == b.Col && a.Row == b.Row;
}

// The type code LoadMap gave the entry. It registers the doors of the tile
// layer before the items of the spawn layer, so a cell holding both a door
// and an item has two entries, the door's first: each keeps its own code.
int TypeCodeAt(const Game& g, int entry, int in_use) {
  if (entry < 0 || entry >= in_use) return 0;
  const SpecialTile& t = g.SpecialTiles[entry];
  int tile = g.TileLayer.At(t.RoomX, t.RoomY, t.Col, t.Row);
  int spawn = g.SpawnLayer.At(t.RoomX, t.RoomY, t.Col, t.Row);
  const bool item_here = IsItemSpawnCode(spawn);  // the spawn layer never changes
  bool earlier_here = false, later_here = false;
  for (int j = 0; j < in_use; ++j)
    if (j != entry && SameCell(g.SpecialTiles[j], t)) (j < entry ? earlier_here : later_here) = true;
  if (item_here && earlier_here) return 6;  // the item on a door
  if (IsDoorCode(tile)) return tile - 223;  // a closed door
  if (item_here && !later_here) return 6;   // an item alone in its cell
  // Otherwise a door opened since the map was loaded: its cell now holds the
  // tile the door left behind, which still tells its colour.
  for (int door = 224; door <= 228; ++door)
    if (OpenedDoorCode(door) == tile) return door - 223;
  return 0;
}

class Checker {
 public:
  Checker(const Game& g, const SaveRecord& r) : g_(g), r_(r), in_use_(RegistryEntriesInUse(g)) {}

  void Int32(const char* name, std::int32_t, int lo, int hi) {
    std::int32_t v = Int32At(r_, pos_);
    if (ok && (v < lo || v > hi))
      Fail(std::string(name) + " is " + std::to_string(v) + ", outside " + std::to_string(lo) +
           ".." + std::to_string(hi));
    pos_ += 4;
  }
  void Byte(const char* name, int index, std::uint8_t, int lo, int hi) {
    int v = r_.at(pos_++);
    if (ok && (v < lo || v > hi))
      Fail(std::string(name) + " entry " + std::to_string(index) + " is " + std::to_string(v) +
           ", outside " + std::to_string(lo) + ".." + std::to_string(hi));
  }
  void StateByte(int index, std::uint8_t) {
    int v = r_.at(pos_++);
    if (!ok || v == 0) return;
    int code = TypeCodeAt(g_, index, in_use_);
    if (v != code)
      Fail("SpecialState entry " + std::to_string(index) + " is " + std::to_string(v) +
           (code == 0 ? ", but that entry is not in use"
                      : ", neither 0 nor its type code " + std::to_string(code)));
  }

  bool ok = true;
  std::string why;

 private:
  void Fail(std::string reason) {
    ok = false;
    why = std::move(reason);
  }

  const Game& g_;
  const SaveRecord& r_;
  int in_use_;
  int pos_ = 0;
};

}  // namespace

SaveRecord EncodeSaveRecord(const Game& g) {
  Writer w;
  EachSaveField(g, w);
  return w.record;
}

// A record no play could have saved (a room outside the world, a stage past
// the last) is refused rather than loaded (see doc/FIDELITY.md).
bool CheckSaveRecord(const Game& g, const SaveRecord& record, std::string* why) {
  Checker c(g, record);
  EachSaveField(g, c);
  if (!c.ok && why != nullptr) *why = c.why;
  return c.ok;
}

void DecodeSaveRecord(const SaveRecord& record, Game& g) {
  Reader r(record);
  EachSaveField(g, r);
}

int RegisteredTypeCode(const Game& g, int entry) { return TypeCodeAt(g, entry, RegistryEntriesInUse(g)); }

}  // namespace miltea
