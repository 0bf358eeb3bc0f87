// <windows.h> as the game's Windows files include it: without the min and
// max macros that would break std::min, without the parts the game never
// uses, and without its ReplaceFile macro, which would rename the game's own
// ReplaceFile (platform/files.h).
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#undef ReplaceFile
