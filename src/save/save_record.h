// The save record: 239 bytes, no header, little-endian, one record per file.
//
//   offset  size  field
//        0     4  RoomX       room column 0..6
//        4     4  RoomY       room row 0..12
//        8     4  HeroX       0..480
//       12     4  HeroY       0..288
//       16     4  StoryStage  0..17
//       20     4  MusicNo     0..2
//       24     4  SwordNo     0..3
//       28     4  HeroHP      1..16
//       32     6  Items       key slots 0..4 (0/1), carried item (0..2)
//       38   201  SpecialState, one byte per registry entry: 0 or its type code
//
// Writing, reading and checking a record all walk the one field list in
// save_record.cpp, so the three can never disagree about the layout.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace miltea {

class Game;

inline constexpr int kSaveRecordBytes = 239;
using SaveRecord = std::array<std::uint8_t, kSaveRecordBytes>;

// The saved part of the game as it stands.
SaveRecord EncodeSaveRecord(const Game& g);

// Whether the record holds values a game could have saved with this world:
// every field within its range, and every SpecialState byte either 0 or the
// type code of its registry entry. On a fault, *why names the field.
bool CheckSaveRecord(const Game& g, const SaveRecord& record, std::string* why);

// Puts the record's fields into the game, and nothing else.
void DecodeSaveRecord(const SaveRecord& record, Game& g);

// The type code LoadMap gave registry entry i (1..5 a door by colour, 6 an
// item), read back from the layers at the entry's cell; 0 for an entry past
// the last one registered.
int RegisteredTypeCode(const Game& g, int entry);

}  // namespace miltea
