// Loads any bytes as a bitmap through an area larger than the surface and reads what loads:
// Visible() must be exactly the visible part, and a second pass of rows must hand it over
// again from the top.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "bmp/Bitmap.h"
#include "bmp/InvalidGraphic.h"
#include "io/Exception.h"
#include "picture/Canvas.h"
#include "tests/fuzz/FuzzInputFile.h"
#include "tests/fuzz/SameRows.h"

namespace {

using namespace quillark;

// Past the surface both ways, small enough for every input to be read in well under a second.
constexpr Extent kArea{512, 512};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzzing::FuzzInputFile input;
  const std::string& path = input.Hold(data, size);
  TBitmap bitmap{kArea};
  try {
    bitmap.LoadFromFile(path);
  } catch (const EReadError&) {
    return 0;
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  const Raster& visible = bitmap.Visible();
  const bool sized = bitmap.Width() >= 0 && bitmap.Height() >= 0 &&
                     visible.width == std::min(bitmap.Width(), kArea.width) &&
                     visible.height == std::min(bitmap.Height(), kArea.height) &&
                     visible.colours.size() == static_cast<size_t>(visible.width) * visible.height;
  if (!sized) std::abort();
  fuzzing::SameRows again(visible);
  bitmap.ReadRows(again);
  if (again.Rows() != visible.height) std::abort();
  TCanvas canvas;
  canvas.Draw(0, 0, bitmap);
  return 0;
}
