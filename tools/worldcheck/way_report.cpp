/*
 * Builds the report as a list of text lines from what the route check has already seen; the game
 * is only read for its messages. The first part goes through the stages, pairing each step with
 * the first of its pointer messages that can be read by then and quoting the page. The second goes
 * through the fights: at which stages the hero can walk in without a sword, and which save point a
 * game over leads back to. The findings only decide whether a hero sent back can still go on.
 */
#include "worldcheck/way_report.h"

#include <algorithm>
#include <optional>

#include "gfx/shift_jis.h"
#include "worldcheck/story_hints.h"
#include "worldcheck/story_steps.h"

namespace miltea::worldcheck {

namespace {

std::string Place(const std::pair<int, int>& p) {
  return "(" + std::to_string(p.first) + ", " + std::to_string(p.second) + ")";
}

std::string Utf8(std::string_view shift_jis) {
  std::string out;
  for (char32_t c : DecodeShiftJis(shift_jis)) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // U+30B7 takes this branch: its top four bits give E3, the middle six 82 and the low six B7.
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The lines of one page of a message, as the message file marks its pages
// ("@" turns one, "*" ends the message; "+N" colours a line).
std::vector<std::string> Page(const Game& g, int message, int page) {
  std::vector<std::string> lines;
  if (message < 0 || message >= kMessages) return lines;
  int at = 0;
  for (const std::string& line : g.Messages[message]) {
    if (!line.empty() && line[0] == '*') break;
    if (!line.empty() && line[0] == '@') {
      // Counts the pages turned: for page 1 the first "@" brings the count to 1 and reading goes
      // on, the second brings it to 2 and ends it.
      if (++at > page) break;
      continue;
    }
    // The colour mark is two bytes and is cut off before decoding; the min covers a line of "+"
    // alone, where substr(2) would throw.
    if (at == page) lines.push_back(Utf8(!line.empty() && line[0] == '+' ? std::string_view(line).substr(std::min<std::size_t>(2, line.size())) : std::string_view(line)));
  }
  return lines;
}

const char* SwordName(int sword) {
  return sword == 1 ? "the Earth sword" : sword == 2 ? "the Fire sword" : sword == 3 ? "the Light sword" : "no sword";
}

}  // namespace

std::vector<std::string> WayReport(const Game& g, const MessagesRead& read, const RouteSeen& seen,
                                   const std::vector<Finding>& findings) {
  std::vector<std::string> lines{"The way, stage by stage: what moves the story on, and what tells the player."};
  // The stage number indexes kStorySteps and kStoryPointers, so seen.stages must not exceed
  // kLastStage + 1.
  for (int s = 0; s < seen.stages; ++s) {
    lines.push_back("stage " + std::to_string(s) + ": " + std::string(kStorySteps[s].what));
    bool any = false;
    for (const Pointer& p : kStoryPointers[s]) {
      // Unfilled entries of the table keep message -1; a stage with no others falls through to the
      // line about the same room.
      if (p.message < 0) continue;
      any = true;
      std::optional<std::pair<std::pair<int, int>, int>> first;  // room, stage
      // The earliest showing up to stage s wins; a message first read at stage 4 does not count
      // for stage 3.
      for (const auto& [where, at] : read)
        if (where.second == p.message && at <= s && (!first || at < first->second)) first = {where.first, at};
      if (!first) {
        lines.push_back("    message " + std::to_string(p.message) + ": cannot be read by now");
        continue;
      }
      lines.push_back("    message " + std::to_string(p.message) + ", shown in room " + Place(first->first) +
                      " (stage " + std::to_string(first->second) + "):");
      for (const std::string& text : Page(g, p.message, p.page)) lines.push_back("        " + text);
      // One readable message is enough: the second pointer is tried only when the first cannot be
      // read by now.
      break;
    }
    if (!any) lines.push_back("    (the next step is in the same room, beside the hero)");
  }
  lines.push_back("");
  lines.push_back("The fights: can the hero walk in without a sword, and where does a game over send him?");
  for (const FightSeen& f : seen.fights) {
    const std::string boss = "the boss (kind " + std::to_string(f.kind) + "), room " + Place(f.room);
    lines.push_back(boss + ": without a sword: " +
                    (f.swordless.empty() ? "no (at stage " + std::to_string(f.stage) + " the hero holds " +
                                               SwordName(f.sword) + ")"
                                         : "yes, at stage " + [&] {
                                             std::string at;
                                             for (int s : f.swordless) at += (at.empty() ? "" : ", ") + std::to_string(s);
                                             return at;
                                           }() + ": the fight starts and cannot be won"));
    // The fight's own stage goes last, after those where the hero walks in without a sword, and is
    // told from them by its number.
    std::vector<int> when(f.swordless.begin(), f.swordless.end());
    when.push_back(f.stage);
    for (int s : when) {
      const bool early = s != f.stage;
      // A stage past the end of saves_by takes its last entry: with 3 entries, stage 5 reads index
      // 2.
      const auto& saves = seen.saves_by[std::min<std::size_t>(s, seen.saves_by.size() - 1)];
      std::optional<std::pair<int, int>> before;
      // There is no break, so a later room of ways_in replaces an earlier one and the last with a
      // save point stands.
      for (const auto& r : f.ways_in)
        if (saves.contains(r)) before = r;
      std::string within;
      for (const auto& r : saves) within += (within.empty() ? "" : ", ") + Place(r);
      lines.push_back(std::string("    ") + (early ? "a game over after walking in at stage " : "a game over at stage ") +
                      std::to_string(s) + " reloads the save file in use: " +
                      (before ? "the save point in room " + Place(*before) + ", the last on the way" : "the last save") +
                      " (save points within reach by then: " + (within.empty() ? "none" : within) +
                      "); with no save in use, the title");
      if (early) {
        // One trap or route finding at that stage is enough to turn the line to NOT, whichever
        // room it names.
        const bool trapped = std::any_of(findings.begin(), findings.end(), [&](const Finding& x) {
          return (x.rule == "trap" || x.rule == "route") && x.stage == s;
        });
        lines.push_back("    and from every place the hero reaches at stage " + std::to_string(s) + ", the story's step is " +
                        (trapped ? "NOT " : "") + "within reach again");
      }
    }
  }
  return lines;
}

}  // namespace miltea::worldcheck
