/*
 * Gives a key or pad button to an action and takes it from whichever had it, handing over the
 * replaced one where it can. BindKey edits a copy and refuses a change that would leave an action
 * without keys; BindPadButton edits in place and may leave a role without a button.
 */
#include "app/menu/rebinding.h"

#include <algorithm>
#include <cstddef>

namespace miltea {

bool BindKey(KeyBindings& bindings, GameKey key, int slot, const std::string& name) {
  const KeyboardKey* wanted = FindKeyboardKey(name);
  if (wanted == nullptr || slot < 0 || slot >= kKeysPerAction) return false;
  // Compares the keys found, not their spelling.
  auto is = [](const KeyboardKey* k) { return [k](const std::string& n) { return FindKeyboardKey(n) == k; }; };
  KeyBindings b = bindings;
  std::vector<std::string>& mine = b.keys[static_cast<int>(key)];
  // Empty when the slot is still free; then there is nothing to hand over.
  const std::string old = slot < static_cast<int>(mine.size()) ? mine[slot] : "";
  if (!old.empty() && is(wanted)(old)) return true;
  // Where the key is already, the old one goes (or the key goes, leaving a gap).
  auto give_old = [&](std::vector<std::string>& names, std::size_t at) {
    if (!old.empty() && std::none_of(names.begin(), names.end(), is(FindKeyboardKey(old))))
      names[at] = old;
    else
      names.erase(names.begin() + static_cast<std::ptrdiff_t>(at));
  };
  // The key may sit in this action's other slot: the two then swap, or it moves if the chosen slot
  // is free.
  for (std::size_t j = 0; j < mine.size(); ++j)
    if (static_cast<int>(j) != slot && is(wanted)(mine[j])) {
      if (!old.empty()) mine[j] = old;
      else mine.erase(mine.begin() + static_cast<std::ptrdiff_t>(j));
      break;
    }
  if (slot < static_cast<int>(mine.size()))
    mine[slot] = wanted->name;
  else
    mine.push_back(wanted->name);
  for (GameKey other : kGameKeys) {
    if (other == key) continue;
    std::vector<std::string>& theirs = b.keys[static_cast<int>(other)];
    auto at = std::find_if(theirs.begin(), theirs.end(), is(wanted));
    if (at != theirs.end()) give_old(theirs, static_cast<std::size_t>(at - theirs.begin()));
  }
  // With Z for jump and X for sword, X in jump's first slot swaps them; in its free second slot it
  // would leave sword empty, so bindings stays untouched.
  for (const auto& names : b.keys)
    if (names.empty()) return false;
  bindings = b;
  return true;
}

void BindPadButton(KeyBindings& bindings, PadRole role, PadButton button) {
  std::vector<PadButton>& mine = bindings.pad[static_cast<int>(role)];
  if (!mine.empty() && mine.front() == button) return;
  const bool had_one = !mine.empty();
  const PadButton old = had_one ? mine.front() : button;
  for (int r = 0; r < kPadRoleCount; ++r) {
    std::vector<PadButton>& theirs = bindings.pad[r];
    if (r == static_cast<int>(role)) continue;
    auto at = std::find(theirs.begin(), theirs.end(), button);
    if (at == theirs.end()) continue;
    if (had_one && std::find(theirs.begin(), theirs.end(), old) == theirs.end())
      *at = old;
    else
      theirs.erase(at);
  }
  // Removes a second copy further back: {south, west} given west becomes {west}.
  mine.erase(std::remove(mine.begin(), mine.end(), button), mine.end());
  if (mine.empty())
    mine.push_back(button);
  else
    mine.front() = button;
}

}  // namespace miltea
