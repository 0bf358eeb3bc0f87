// The state list against the declarations in game.h: a member added to the
// game, a creature slot or a hero shot is either walked by the list (and so
// traced) or named as left out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/headless/headless_platform.h"
#include "shell/state_fields.h"

namespace miltea {
namespace {

// The text of game.h between two markers, comments removed.
std::string Section(const std::string& from, const std::string& to) {
  std::ifstream in(std::string(MILTEA_SOURCE_DIR) + "/src/shell/game.h");
  std::stringstream text;
  text << in.rdbuf();
  std::string header = text.str();
  std::size_t begin = header.find(from);
  EXPECT_NE(begin, std::string::npos) << "game.h has no \"" << from << "\"";
  if (begin == std::string::npos) return "";
  begin += from.size();
  std::size_t end = header.find(to, begin);
  EXPECT_NE(end, std::string::npos) << "game.h has no \"" << to << "\" after \"" << from << "\"";
  std::string section = header.substr(begin, end - begin);
  return std::regex_replace(section, std::regex("//[^\n]*"), "");
}

// The member names of the declarations in a section: each declaration's
// names are the last identifiers before an initializer, a comma or its end.
std::set<std::string> DeclaredNames(std::string section) {
  // Template arguments hold commas that separate no names.
  std::regex angle("<[^<>]*>");
  while (std::regex_search(section, angle)) section = std::regex_replace(section, angle, "");
  std::set<std::string> names;
  std::stringstream declarations(section);
  std::regex last_identifier("([A-Za-z_][A-Za-z0-9_]*)\\s*$");
  for (std::string declaration; std::getline(declarations, declaration, ';');) {
    std::stringstream parts(declaration);
    for (std::string part; std::getline(parts, part, ',');) {
      part = part.substr(0, part.find_first_of("={"));
      std::smatch m;
      if (std::regex_search(part, m, last_identifier)) names.insert(m[1]);
    }
  }
  return names;
}

// Collects the names a field list visits.
struct Names {
  void Int(const char* name, std::int64_t) { names.insert(name); }
  template <typename Array>
  void Ints(const char* name, const Array&) {
    names.insert(name);
  }
  template <typename Array>
  void Table(const char* name, const Array&) {
    names.insert(name);
  }
  std::set<std::string> names;
};

TEST(StateFieldsTest, EveryMemberOfTheStateIsListedOrLeftOutOnPurpose) {
  HeadlessPlatform platform(KeyScript{}, 1);
  Game game(platform);
  Names visited;
  EachStateField(game, visited);
  std::set<std::string> listed = visited.names;
  for (std::string_view left_out : kStateLeftOut) {
    EXPECT_FALSE(visited.names.contains(std::string(left_out))) << left_out << " is both listed and left out";
    listed.insert(std::string(left_out));
  }
  EXPECT_EQ(DeclaredNames(Section("// ---- the state", " private:")), listed);
}

TEST(StateFieldsTest, EveryColumnOfTheSlotsIsListed) {
  Names creature, shot;
  const CreatureSlot slot;
  const HeroShot hero_shot;
  VisitFields(slot, creature);
  VisitFields(hero_shot, shot);
  EXPECT_EQ(DeclaredNames(Section("struct CreatureSlot {", "};")), creature.names);
  EXPECT_EQ(DeclaredNames(Section("struct HeroShot {", "};")), shot.names);
}

}  // namespace
}  // namespace miltea
