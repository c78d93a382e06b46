// Loads any bytes as a bitmap and draws what loads; a picture that opens must come with
// exactly its visible part.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "bmp/Bitmap.h"
#include "bmp/InvalidGraphic.h"
#include "io/Exception.h"
#include "picture/Canvas.h"
#include "tests/fuzz/FuzzInputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillark;
  static fuzzing::FuzzInputFile input;
  const std::string& path = input.Hold(data, size);
  TBitmap bitmap{TCanvas::kSize};
  try {
    bitmap.LoadFromFile(path);
  } catch (const EReadError&) {
    return 0;
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  const Raster& visible = bitmap.Visible();
  const bool sized = bitmap.Width() >= 0 && bitmap.Height() >= 0 &&
                     visible.width == std::min(bitmap.Width(), TCanvas::kWidth) &&
                     visible.height == std::min(bitmap.Height(), TCanvas::kHeight) &&
                     visible.colours.size() == static_cast<size_t>(visible.width) * visible.height;
  if (!sized) std::abort();
  TCanvas canvas;
  canvas.Draw(0, 0, bitmap);
  return 0;
}
