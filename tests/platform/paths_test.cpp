// Paths as the game puts them together and takes them apart: a key file, a
// trace or a screenshot named by the player, and the folders the game works
// out itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/folders.h"

namespace miltea {
namespace {

TEST(PathsTest, APathSplitsIntoItsFolderAndItsFileName) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  } cases[] = {
      {"play.keys", "", "play.keys"},          {"keys/play.keys", "keys", "play.keys"},
      {"/play.keys", "/", "play.keys"},        {"/home/mimo/a.b/play", "/home/mimo/a.b", "play"},
      {"/home/mimo/", "/home/mimo", ""},       {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
    EXPECT_EQ(FileNameOfPath(c.path), c.name) << c.path;
    if (*c.name != '\0') {
      EXPECT_EQ(InFolder(c.folder, c.name), c.path) << c.path;
    }
  }
}

TEST(PathsTest, ARelativePathIsTakenFromTheFolderGiven) {
  EXPECT_EQ(AbsolutePath("/home/mimo", "play.keys"), "/home/mimo/play.keys");
  EXPECT_EQ(AbsolutePath("/home/mimo/", "k/play.keys"), "/home/mimo/k/play.keys");
  EXPECT_EQ(AbsolutePath("/home/mimo", "/tmp/play.keys"), "/tmp/play.keys");
  EXPECT_EQ(AbsolutePath("/home/mimo", ""), "");
}

// Each of the player's folders is found, or the reason there is none is
// given for the message that tells the player (never both, never neither).
TEST(PathsTest, EachPlayerFolderIsFoundOrSaysWhyNot) {
  const PlayerFolders found = FindPlayerFolders();
  const std::pair<const std::string*, const std::string*> pairs[] = {
      {&found.saves, &found.why_no_saves}, {&found.config, &found.why_no_config},
      {&found.pictures, &found.why_no_pictures}};
  for (auto [folder, why] : pairs) {
    EXPECT_NE(folder->empty(), why->empty()) << "folder \"" << *folder << "\", why \"" << *why << "\"";
    if (!folder->empty()) {
      EXPECT_EQ(AbsolutePath("elsewhere", *folder), *folder);
    }
  }
}

}  // namespace
}  // namespace miltea
