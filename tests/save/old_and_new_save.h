// A game on the test world and two whole records of it, an old save and a
// new one: the tests of saves cut short check that file 0 is always one or
// the other.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "save/save_record.h"
#include "world/world_fixture.h"

namespace miltea::testing {

class OldAndNewSaveTest : public WorldTest {
 protected:
  // The game holds the new record when the test begins.
  void SetUp() override {
    Game& g = Start(TestWorld());
    sim_->Tick();
    g.NewGame();
    old_ = AsString(EncodeSaveRecord(g));
    g.HeroX = 32, g.SwordNo = 3, g.Items[0] = 1;
    new_ = AsString(EncodeSaveRecord(g));
    ASSERT_NE(old_, new_);
  }

  static std::string AsString(const SaveRecord& r) { return std::string(r.begin(), r.end()); }

  // The temporary files in the save folder.
  std::vector<std::string> TemporaryFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data_.path()))
      if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
    return names;
  }

  std::string old_, new_;
};

}  // namespace miltea::testing
