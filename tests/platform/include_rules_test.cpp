// Which folders of src/ may include which: the game and the portable drawing
// know the machine only through the interfaces at the top of platform/, the
// back ends and the systems' sides never reach back into the game or the
// programs, and only the programs include the programs. A slip compiles
// (every folder sees all of src/), so the sources themselves are read here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace miltea {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(MILTEA_SOURCE_DIR) / "src";

struct Include {
  std::string file;  // below src/, with '/'
  int line;
  std::string target;
};

std::vector<Include> QuotedIncludes() {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
    if (!entry.is_regular_file()) continue;
    const auto extension = entry.path().extension();
    if (extension != ".h" && extension != ".cpp") continue;
    std::ifstream in(entry.path());
    std::string text;
    std::smatch match;
    for (int line = 1; std::getline(in, text); ++line) {
      if (std::regex_search(text, match, kInclude))
        found.push_back({entry.path().lexically_relative(kSources).generic_string(), line, match[1]});
    }
  }
  return found;
}

bool StartsWithAny(const std::string& path, const std::vector<std::string>& prefixes) {
  for (const auto& prefix : prefixes)
    if (path.rfind(prefix, 0) == 0) return true;
  return false;
}

const std::vector<std::string> kGame = {"shell/", "world/", "hero/", "creatures/", "story/", "save/",
                                        "sound/", "endings/", "pictures/"};
const std::vector<std::string> kBackEnds = {"platform/sdl/", "platform/web/", "platform/headless/",
                                            "platform/posix/", "platform/windows/"};

std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Rule {
  const char* what;
  std::vector<std::string> files;      // the files the rule holds for, by folder
  std::vector<std::string> except;     // ...but for these
  std::vector<std::string> forbidden;  // what they may not include
};

TEST(IncludeRulesTest, EachFolderIncludesOnlyWhatItMay) {
  const std::vector<Rule> rules = {
      {"the machine's edge reaches into neither the game nor the programs", {"platform/"}, {},
       Plus(kGame, {"app/"})},
      {"the portable drawing knows nothing of the machine or the programs", {"gfx/"}, {},
       {"platform/", "app/"}},
      {"the interfaces at the top of platform/ name no back end", {"platform/"}, kBackEnds, kBackEnds},
      {"the game asks the machine only through its interfaces", kGame, {}, Plus(kBackEnds, {"app/"})},
      {"only the programs include the programs", {""}, {"app/"}, {"app/"}},
  };
  const auto includes = QuotedIncludes();
  ASSERT_GT(includes.size(), 100u) << "the sources were not found under " << kSources;
  for (const auto& rule : rules) {
    for (const auto& include : includes) {
      if (!StartsWithAny(include.file, rule.files) || StartsWithAny(include.file, rule.except)) continue;
      EXPECT_FALSE(StartsWithAny(include.target, rule.forbidden))
          << rule.what << ": src/" << include.file << ":" << include.line << " includes " << include.target;
    }
  }
}

}  // namespace
}  // namespace miltea
