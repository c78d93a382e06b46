// Loads any bytes as a PNG and draws what loads; the reader may refuse the input with a
// PNG error, and a picture that decodes must come with exactly its visible part, and alpha for
// every pixel of it or none.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "picture/Canvas.h"
#include "png/PngError.h"
#include "png/PngImage.h"
#include "tests/fuzz/FuzzInputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillark;
  static fuzzing::FuzzInputFile input;
  const std::string& path = input.Hold(data, size);
  TPngImage picture{TCanvas::kSize};
  TCanvas canvas;
  try {
    picture.LoadFromFile(path);
    canvas.Draw(0, 0, picture);
  } catch (const EPNG&) {
    return 0;
  }
  const Raster& visible = picture.Visible();
  const size_t pixels = static_cast<size_t>(visible.width) * visible.height;
  const bool sized = picture.Width() > 0 && picture.Height() > 0 &&
                     visible.width == std::min(picture.Width(), TCanvas::kWidth) &&
                     visible.height == std::min(picture.Height(), TCanvas::kHeight) &&
                     visible.colours.size() == pixels &&
                     (visible.alpha.empty() || visible.alpha.size() == pixels);
  if (!sized) std::abort();
  return 0;
}
