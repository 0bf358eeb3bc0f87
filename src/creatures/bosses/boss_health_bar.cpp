/*
 * Adds up the hit points left in the boss slots, sets them against the fight's starting total and
 * paints the ratio into the screen picture. The band is blacked first, so a room without a boss
 * only gets it cleared.
 */
#include "creatures/bosses/boss_health_bar.h"

#include <algorithm>

#include "creatures/bosses/boss_hit_points.h"
#include "gfx/colors.h"

namespace miltea::bosses {

namespace {

constexpr Pixel kFrame = clGray;

}  // namespace

void DrawBossHealthBar(Game& g) {
  std::int32_t left = 0, full = 0;
  bool witches = false;
  for (const CreatureSlot& c : g.Creatures) {
    const std::int32_t kind_full = FullHitPoints(c.Kind);
    if (kind_full == 0) continue;
    // Clamped slot by slot, so a witch below 0 takes nothing from her sister's share.
    left += std::clamp(c.HP, 0, kind_full);
    if (c.Kind == kinds::kBlueWitch || c.Kind == kinds::kRedWitch) witches = true;
    else full += kind_full;
  }
  // A beaten witch leaves her slot: the pair's bar keeps its length.
  if (witches) full += 2 * kWitchHP;
  Picture& screen = g.Form1.Image1.picture;
  screen.FillRect(kBarLeft, kBarTop, kBarRight, kBarBottom, clBlack);
  if (full == 0) return;
  screen.FillRect(kBarLeft, kBarTop, kBarRight, kBarBottom, kFrame);
  const int inner_left = kBarLeft + 1, inner_right = kBarRight - 1;
  const int width = inner_right - inner_left;
  // Rounded up, so the last hit point still shows: 1 of 20 gives (270 + 19) / 20 = 14 pixels.
  const int shown = static_cast<int>((static_cast<long long>(width) * std::min(left, full) + full - 1) / full);
  screen.FillRect(inner_left, kBarTop + 1, inner_right, kBarBottom - 1, kBarLostColour);
  screen.FillRect(inner_left, kBarTop + 1, inner_left + shown, kBarBottom - 1, kBarLeftColour);
}

}  // namespace miltea::bosses
