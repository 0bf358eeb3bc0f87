// The messages that tell the player where each stage's next step is (any one
// of them is enough), with the page of each that says it. This is what our
// story means its words to do; the game only shows them. Stage 5's step is a
// talk with the wizard just beaten, beside the hero: nothing points there.
#pragma once

#include <array>

#include "worldcheck/story_steps.h"

namespace miltea::worldcheck {

struct Pointer {
  int message = -1, page = 0;
};

inline constexpr std::array<std::array<Pointer, 2>, kLastStage + 1> kStoryPointers{{
    {{{6, 2}, {1, 2}}},   {{{0, 4}, {7, 1}}}, {{{8, 0}}},  {{{9, 1}}},  {{{10, 0}}},  {{}},
    {{{11, 1}}},          {{{11, 1}}},        {{{14, 4}, {15, 0}}},     {{{15, 1}, {14, 3}}},
    {{{18, 2}}},          {{{18, 1}, {19, 0}}},                          {{{21, 1}}},  {{{22, 2}}},
    {{{30, 0}, {24, 1}}}, {{{31, 1}}},        {{{34, 2}}}, {{{35, 0}}},
}};

}  // namespace miltea::worldcheck
