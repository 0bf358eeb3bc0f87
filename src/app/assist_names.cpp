/*
 * Maps assist names to the bool members of Assists through one table of member pointers, which
 * both switching on and listing walk, so the two directions cannot disagree.
 */
#include "app/assist_names.h"

#include <array>
#include <utility>

#include "platform/shared/key_script.h"

namespace miltea {

namespace {

using Switch = bool Assists::*;

// In the order of KeyScript::kAssistNames, which a test holds it to.
constexpr std::array<std::pair<std::string_view, Switch>, 3> kSwitches = {{
    {"forgiving_doorways", &Assists::forgiving_doorways},
    {"pickup_notices", &Assists::pickup_notices},
    {"boss_health", &Assists::boss_health},
}};

}  // namespace

// The first match sets its switch and ends the search; an unknown name leaves the assists
// untouched.
bool SwitchOnAssist(std::string_view name, Assists* assists) {
  for (auto [known, on] : kSwitches) {
    if (name != known) continue;
    assists->*on = true;
    return true;
  }
  return false;
}

Assists AssistsNamed(const std::vector<std::string>& names) {
  Assists assists;
  // The result is dropped, so unknown names are skipped silently and a repeated name changes
  // nothing.
  for (const std::string& name : names) SwitchOnAssist(name, &assists);
  return assists;
}

std::vector<std::string> AssistNames(const Assists& assists) {
  std::vector<std::string> names;
  for (auto [name, on] : kSwitches)
    if (assists.*on) names.emplace_back(name);
  return names;
}

std::string AssistNameList() {
  std::string list;
  // The space goes before each name but the first.
  for (std::string_view name : KeyScript::kAssistNames) list += (list.empty() ? "" : " ") + std::string(name);
  return list;
}

}  // namespace miltea
