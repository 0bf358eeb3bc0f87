/*
 * Works out scales and centred rectangles in whole numbers. WholeScale is the base: StartScale and
 * LargestScale ask it about the desktop, FitPicture about a drawing area. FillPicture does its own
 * sums and turns to FitPicture only when a size is zero or negative.
 */
#include "platform/shared/window_scale.h"

#include <algorithm>

namespace miltea {

namespace {

int WholeScale(int area_width, int area_height, int picture_width, int picture_height) {
  if (picture_width <= 0 || picture_height <= 0) return 1;
  return std::max(1, std::min(area_width / picture_width, area_height / picture_height));
}

}  // namespace

int StartScale(int desktop_width, int desktop_height) {
  // On 1920x1080 this asks about 1536x864, which holds the picture 3 times across but 2 down, so
  // the scale is 2.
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
  // An area smaller than the picture gives a negative offset: 400 against a width of 512 starts at
  // -56.
  r.x = (area_width - r.width) / 2;
  r.y = (area_height - r.height) / 2;
  return r;
}

PictureRect FillPicture(int area_width, int area_height, int picture_width, int picture_height) {
  if (picture_width <= 0 || picture_height <= 0 || area_width <= 0 || area_height <= 0)
    return FitPicture(area_width, area_height, picture_width, picture_height);
  PictureRect r;
  // Whichever side runs out first sets the size; the other keeps the shape.
  if (static_cast<long long>(area_width) * picture_height <= static_cast<long long>(area_height) * picture_width) {
    r.width = area_width;
    r.height = static_cast<int>(static_cast<long long>(area_width) * picture_height / picture_width);
  } else {
    r.height = area_height;
    r.width = static_cast<int>(static_cast<long long>(area_height) * picture_width / picture_height);
  }
  // Rounds up, so smoothing only ever shrinks: 1920x1080 gives 1440x1080, and (1440 + 511) / 512
  // is 3.
  r.scale = std::max(1, (r.width + picture_width - 1) / picture_width);
  r.x = (area_width - r.width) / 2;
  r.y = (area_height - r.height) / 2;
  return r;
}

}  // namespace miltea
