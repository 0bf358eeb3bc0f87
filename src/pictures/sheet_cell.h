// A rectangle of a sheet and, for a sprite drawn through a mask, where its
// mask lies on the same sheet. The cells themselves are named from the
// manifests in the generated pictures/sheet_cells.h.
#pragma once

namespace miltea {

struct SheetCell {
  int x, y, w, h;
  int mask_x, mask_y;  // -1, -1 for a cell copied opaque
};

}  // namespace miltea
