// How big the 512x384 picture is shown: always a whole number of screen
// pixels per game pixel, so every pixel of the pixel art keeps its shape.
#pragma once

namespace miltea {

inline constexpr int kPictureWidth = 512, kPictureHeight = 384;

// The scale a new window opens at: the largest whole scale whose window fits
// in about four fifths of the desktop (2 on 1920x1080, 3 on 2560x1440), at
// least 1.
int StartScale(int desktop_width, int desktop_height);

// The largest whole scale at which a picture fits the desktop at all (at
// least 1): the most a --scale or a settings file can ask for.
int LargestScale(int desktop_width, int desktop_height);

// Where a picture lands in a drawing area: the largest whole scale that fits
// (at least 1, cropped evenly when even that does not fit), centred, with the
// rest left black.
struct PictureRect {
  int scale, x, y, width, height;
};
PictureRect FitPicture(int area_width, int area_height, int picture_width = kPictureWidth,
                       int picture_height = kPictureHeight);

}  // namespace miltea
