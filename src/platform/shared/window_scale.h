// How big the 512x384 picture is shown. A window opens at a whole number of
// screen pixels per game pixel; a screen or a window of any other size is
// filled as far as the picture's shape allows, sharply: the picture is first
// enlarged by a whole number (each pixel a square of pixels), then smoothed
// down to the final size, so pixels stay square and crisp with no uneven
// rows. The whole-number-only way stays as a setting.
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

// The largest rectangle of the picture's shape that fits, centred, and the
// whole-number enlargement it is smoothed down from (`scale`: the smallest
// whole scale at least as large; when the rectangle is exactly that many
// times the picture no smoothing is needed).
PictureRect FillPicture(int area_width, int area_height, int picture_width = kPictureWidth,
                        int picture_height = kPictureHeight);

}  // namespace miltea
