/*
 * Computes whole-number scales for window sizes and picture placement through one shared helper,
 * so they round down alike.
 */
#include "platform/window_scale.h"

#include <algorithm>

namespace miltea {

namespace {

int WholeScale(int area_width, int area_height, int picture_width, int picture_height) {
  // An empty picture would divide by zero below.
  if (picture_width <= 0 || picture_height <= 0) return 1;
  return std::max(1, std::min(area_width / picture_width, area_height / picture_height));
}

}  // namespace

int StartScale(int desktop_width, int desktop_height) {
  // For 1920x1080 the area is 1536x864: 1536 / 512 = 3, 864 / 384 = 2, so 2.
  return WholeScale(desktop_width * 4 / 5, desktop_height * 4 / 5, kPictureWidth, kPictureHeight);
}

int LargestScale(int desktop_width, int desktop_height) {
  return WholeScale(desktop_width, desktop_height, kPictureWidth, kPictureHeight);
}

PictureRect FitPicture(int area_width, int area_height, int picture_width, int picture_height) {
  PictureRect r;
  r.scale = WholeScale(area_width, area_height, picture_width, picture_height);
  r.width = picture_width * r.scale;
  r.height = picture_height * r.scale;
  // Negative when even scale 1 is too wide: an area 400 wide gives (400 - 512) / 2 = -56.
  r.x = (area_width - r.width) / 2;
  r.y = (area_height - r.height) / 2;
  return r;
}

}  // namespace miltea
