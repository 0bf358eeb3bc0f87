// miltea-autoplay: plays the game from a new game by following a route, the
// way a player would, and writes the key file that replays the run in the
// simulator. The route names places and deeds (walk into a room, talk to a
// slot, fight the boss); the player finds the keys itself, so a route stays
// good when rooms are redrawn.
//
//   miltea-autoplay --data build/data --route tests/playthrough/full.route
//       --out tests/playthrough/full.keys [--seed N]
//
// Route lines ('#' starts a comment):
//   new                      through the intro into a new game
//   goto RX RY X Y           stand at (X, Y) in room (RX, RY)
//   room RX RY               walk into room (RX, RY)
//   talk SLOT                talk to the character in SLOT and read to the end
//   door COL ROW             go through the doorway at that cell of this room
//   get SLOT                 pick up the item in SLOT
//   trigger [COL]            step onto this room's story cell (in COL) and read its message
//   fight                    fight the boss until the story moves on
//   save SLOT FILE           save into FILE (1..3) at the save point in SLOT
//   lose                     let the hit points run out, then continue from the save
//   ending                   watch the ending to its last walk
//   wait TICKS               hold nothing for a while
//   stage N                  the story must be at stage N here
//
// The boss fights, each fought on seeds 1..N by a player with a person's
// handicaps (tools/autoplay/handicapped_fighter.h), from the point where the
// playthrough's keys reach it:
//
//   miltea-autoplay --data build/data --fights tests/playthrough/full.keys
//       [--seeds N] [--fight NAME] [--need WINS] [--reaction TICKS]
//       [--lost LOW-HIGH]
//
// prints each fight's wins, mean ticks and hit points lost, and fails when a
// fight is won on fewer than WINS seeds (by default 8 in 10). TICKS is how
// late the player sees the screen: he chooses on the game as it stood that
// many ticks before the tick he plays (by default 1). With --lost it also
// fails when a fight's wins cost on average fewer than LOW or more than HIGH
// hit points.
#include <unistd.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/fight_trials.h"
#include "autoplay/player.h"
#include "platform/files.h"

namespace {

using miltea::autoplay::Player;

// A route is a few hundred lines of places and deeds.
constexpr std::size_t kMaxRouteBytes = 1024 * 1024;

// The game plays in a fresh copy of the data folder: save files left there by
// other runs would change the title menu, and the run's own saves stay out of
// the way. The copy is removed when the player is done.
class FreshDataCopy {
 public:
  explicit FreshDataCopy(const std::string& data_dir) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "miltea-autoplay-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
    path_ = pattern;
    for (const fs::directory_entry& entry : fs::directory_iterator(data_dir)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || name.starts_with("wbn")) continue;
      fs::copy_file(entry.path(), path_ / name);
    }
    fs::current_path(path_);
  }
  ~FreshDataCopy() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FreshDataCopy(const FreshDataCopy&) = delete;
  FreshDataCopy& operator=(const FreshDataCopy&) = delete;

 private:
  std::filesystem::path path_;
};

[[noreturn]] void Usage(const std::string& problem) {
  std::cerr << "miltea-autoplay: " << problem << "\n"
            << "usage: miltea-autoplay --data DIR --route FILE --out FILE [--seed N] [--attempts N]\n"
            << "       miltea-autoplay --data DIR --fights KEYFILE [--seeds N] [--fight NAME] [--need WINS]\n"
            << "                       [--reaction TICKS] [--lost LOW-HIGH]\n";
  std::exit(2);
}

// A whole number of at most nine digits, or the usage.
std::uint64_t Number(const std::string& option, const std::string& value) {
  if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string::npos)
    Usage(option + " needs a whole number, not \"" + value + "\"");
  return std::stoull(value);
}

void Run(Player& player, const std::string& command, std::istringstream& args) {
  std::vector<int> n;
  for (int v; args >> v;) n.push_back(v);
  auto need = [&](std::size_t count) {
    if (n.size() != count) throw std::invalid_argument(command + " takes " + std::to_string(count) + " numbers");
  };
  if (command == "new") need(0), player.NewGame();
  else if (command == "goto") need(4), player.GoTo(n[0], n[1], n[2], n[3]);
  else if (command == "room") need(2), player.GoToRoom(n[0], n[1]);
  else if (command == "talk") need(1), player.Talk(n[0]);
  else if (command == "door") need(2), player.Doorway(n[0], n[1]);
  else if (command == "get") need(1), player.Get(n[0]);
  else if (command == "trigger" && n.empty()) player.Trigger();
  else if (command == "trigger") need(1), player.Trigger(n[0]);
  else if (command == "fight") need(0), player.Fight();
  else if (command == "save") need(2), player.Save(n[0], n[1]);
  else if (command == "lose") need(0), player.LoseAndContinue();
  else if (command == "ending") need(0), player.WatchEnding();
  else if (command == "wait") need(1), player.Wait(n[0]);
  else if (command == "stage") need(1), player.ExpectStage(n[0]);
  else throw std::invalid_argument("unknown step " + command);
}

// One route step: its line in the route file, its words, and how long the
// player waits before it. The wait is what a retry changes: the creatures
// move and shoot by chance, so a fight lost once is fought again a little
// later, when chance falls otherwise.
struct RouteStep {
  std::size_t line;
  std::string text;
  int delay = 0;
};

std::vector<RouteStep> ReadRoute(const std::string& route_file) {
  std::string why;
  std::optional<std::string> text = miltea::ReadBoundedFile(route_file, kMaxRouteBytes, &why);
  if (!text) Usage("cannot read " + route_file + ": " + why);
  std::istringstream route(*text);
  std::vector<RouteStep> steps;
  std::size_t number = 0;
  for (std::string line; std::getline(route, line);) {
    ++number;
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t\r") != std::string::npos) steps.push_back({number, line});
  }
  return steps;
}

struct Attempt {
  bool followed = false;
  std::size_t failed_step = 0;
  std::string why;
  std::string keys;
};

Attempt Follow(const std::string& route_file, const std::vector<RouteStep>& steps, std::uint64_t seed) {
  Player player(seed);
  Attempt attempt;
  int stage = -1;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    std::istringstream words(steps[i].text);
    std::string command;
    words >> command;
    try {
      player.Wait(steps[i].delay);
      Run(player, command, words);
    } catch (const std::invalid_argument& e) {
      std::cerr << route_file << ":" << steps[i].line << ": " << e.what() << "\n";
      std::exit(2);
    } catch (const miltea::autoplay::RouteError& e) {
      attempt.failed_step = i;
      attempt.why = route_file + ":" + std::to_string(steps[i].line) + ": " + e.what();
      attempt.keys = player.KeyFile();
      return attempt;
    }
    if (player.game().StoryStage != stage) {
      stage = player.game().StoryStage;
      std::cerr << "tick " << player.tick() << ": stage " << stage << "\n";
    }
  }
  std::cerr << "tick " << player.tick() << ": route followed\n";
  attempt.followed = true;
  attempt.keys = player.KeyFile();
  return attempt;
}

struct FightOptions {
  std::string key_file;
  int seeds = 10;
  std::string only;
  int need = -1;  // wins needed of the seeds; 8 in 10 when not given
  int reaction = 1;  // ticks between what happens and the keys it makes the player press
  // The mean hit points a won fight may cost: below the first it is no
  // fight, above the second too near a loss. Unchecked when not given.
  double least_lost = 0, most_lost = 1e9;
};

// "LOW-HIGH", two whole numbers of hit points, or the usage.
void LostRange(const std::string& value, FightOptions& options) {
  const std::size_t dash = value.find('-');
  if (dash == std::string::npos) Usage("--lost needs LOW-HIGH, not \"" + value + "\"");
  options.least_lost = static_cast<double>(Number("--lost", value.substr(0, dash)));
  options.most_lost = static_cast<double>(Number("--lost", value.substr(dash + 1)));
  if (options.least_lost > options.most_lost) Usage("--lost needs LOW-HIGH with LOW at most HIGH");
}

int RunFights(const FightOptions& options) {
  using miltea::autoplay::kBossFights;
  const int need = options.need >= 0 ? options.need : (options.seeds * 8 + 9) / 10;
  bool all_passed = true, any = false;
  std::cout << "fight     wins  mean ticks  mean hit points lost (of the wins)\n";
  for (const miltea::autoplay::BossFight& fight : kBossFights) {
    if (!options.only.empty() && fight.name != options.only) continue;
    any = true;
    int wins = 0;
    double ticks = 0, lost = 0;
    std::string failures;
    for (int seed = 1; seed <= options.seeds; ++seed) {
      const miltea::autoplay::FightResult result = miltea::autoplay::FightOnce(options.key_file, fight, seed, options.reaction);
      if (result.won) {
        ++wins;
        ticks += result.ticks;
        lost += result.hit_points_lost;
      } else {
        failures += "  seed " + std::to_string(seed) + ": " + result.how + " at tick " +
                    std::to_string(result.ticks) + "\n";
      }
    }
    char line[128];
    std::snprintf(line, sizeof line, "%-8s %2d/%-2d  %10.0f  %5.1f\n", std::string(fight.name).c_str(), wins,
                  options.seeds, wins ? ticks / wins : 0.0, wins ? lost / wins : 0.0);
    std::cout << line << failures << std::flush;
    if (wins < need) {
      std::cerr << "miltea-autoplay: the " << fight.name << " was won on fewer than " << need << " seeds\n";
      all_passed = false;
    }
    const double mean_lost = wins ? lost / wins : 0.0;
    if (wins && (mean_lost < options.least_lost || mean_lost > options.most_lost)) {
      std::cerr << "miltea-autoplay: the " << fight.name << " costs " << mean_lost << " hit points a win, not "
                << options.least_lost << " to " << options.most_lost << "\n";
      all_passed = false;
    }
  }
  if (!any) Usage("no fight is called " + options.only);
  return all_passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data_dir = ".", route_file, out_file;
  FightOptions fights;
  std::uint64_t seed = 1;
  int most_attempts = 40;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc) Usage(option + " needs a value");
    const std::string value = argv[++i];
    if (option == "--data") data_dir = value;
    else if (option == "--route") route_file = value;
    else if (option == "--out") out_file = value;
    else if (option == "--seed") seed = Number(option, value);
    else if (option == "--attempts") most_attempts = static_cast<int>(Number(option, value));
    else if (option == "--fights") fights.key_file = std::filesystem::absolute(value).string();
    else if (option == "--seeds") fights.seeds = static_cast<int>(Number(option, value));
    else if (option == "--fight") fights.only = value;
    else if (option == "--need") fights.need = static_cast<int>(Number(option, value));
    else if (option == "--lost") LostRange(value, fights);
    else if (option == "--reaction") fights.reaction = static_cast<int>(Number(option, value));
    else Usage("unknown option " + option);
  }
  if (!fights.key_file.empty()) {
    if (fights.seeds < 1) Usage("--seeds needs a number above 0");
    if (fights.reaction < 1 || fights.reaction > 50) Usage("--reaction needs a number of ticks from 1 to 50");
    std::unique_ptr<FreshDataCopy> data;
    try {
      data = std::make_unique<FreshDataCopy>(data_dir);
      return RunFights(fights);
    } catch (const std::exception& e) {
      std::cerr << "miltea-autoplay: " << e.what() << "\n";
      return 1;
    }
  }
  if (route_file.empty() || out_file.empty()) Usage("--route and --out are required");
  std::vector<RouteStep> steps = ReadRoute(route_file);
  std::ofstream out(out_file);
  if (!out) Usage("cannot write " + out_file);

  std::unique_ptr<FreshDataCopy> data;
  try {
    data = std::make_unique<FreshDataCopy>(data_dir);
  } catch (const std::exception& e) {
    std::cerr << "miltea-autoplay: " << data_dir << ": " << e.what() << "\n";
    return 1;
  }

  Attempt attempt;
  for (int n = 1; n <= most_attempts; ++n) {
    try {
      attempt = Follow(route_file, steps, seed);
    } catch (const std::exception& e) {
      std::cerr << "miltea-autoplay: " << e.what() << "\n";
      return 1;
    }
    if (attempt.followed) break;
    std::cerr << "attempt " << n << ": " << attempt.why << "\n";
    // Wait before the step that failed, and after a few tries before the one
    // that led into it as well (a fight may be lost before it starts).
    RouteStep& failed = steps[attempt.failed_step];
    failed.delay += 3;
    if (failed.delay > 12 && attempt.failed_step > 0) steps[attempt.failed_step - 1].delay += 5;
  }

  out << "# Made by miltea-autoplay from " << std::filesystem::path(route_file).filename().string()
      << "; remake it when the world changes.\n"
      << attempt.keys;
  if (!out) {
    std::cerr << "miltea-autoplay: cannot write " << out_file << "\n";
    return 1;
  }
  std::cerr << (attempt.followed ? "keys in " : "gave up; the keys so far are in ") << out_file << "\n";
  return attempt.followed ? 0 : 1;
}
