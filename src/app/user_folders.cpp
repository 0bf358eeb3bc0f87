/*
 * Builds screenshot names that sort by time, and recognises them.
 */
#include "app/user_folders.h"

#include <cstdio>

namespace miltea {

std::string ScreenshotName(const std::tm& t) {
  char name[64];
  // tm_year 124 and tm_mon 4 give "2024-05".
  std::snprintf(name, sizeof name, "miltea-%04d-%02d-%02d-%02d%02d%02d.png", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return name;
}

// Testing just the ends admits "-2".
bool IsScreenshotName(std::string_view name) { return name.starts_with("miltea-") && name.ends_with(".png"); }

}  // namespace miltea
