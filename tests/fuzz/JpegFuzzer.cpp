// Loads any bytes as a JPEG and draws what loads; the decoder may refuse the input with its
// message number, and a picture that decodes must come with exactly its visible part, which
// its rows, read apart from that, repeat from the top.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "jpeg/JPEGImage.h"
#include "jpeg/JpegError.h"
#include "picture/Canvas.h"
#include "tests/fuzz/FuzzInputFile.h"
#include "tests/fuzz/SameRows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillark;
  static fuzzing::FuzzInputFile input;
  const std::string& path = input.Hold(data, size);
  TJPEGImage picture{TCanvas::kSize};
  try {
    picture.LoadFromFile(path);
  } catch (const EJPEG&) {
    return 0;
  }
  if (picture.Width() < 0 || picture.Height() < 0) std::abort();
  TCanvas canvas;
  try {
    canvas.Draw(0, 0, picture);
  } catch (const EJPEG&) {
    return 0;
  }
  const Raster& visible = picture.Visible();
  const bool sized = visible.width == std::min(picture.Width(), TCanvas::kWidth) &&
                     visible.height == std::min(picture.Height(), TCanvas::kHeight) &&
                     visible.colours.size() == static_cast<size_t>(visible.width) * visible.height;
  if (!sized) std::abort();
  TJPEGImage rows{TCanvas::kSize};
  rows.LoadFromFile(path);
  fuzzing::SameRows same(visible);
  rows.ReadRows(same);
  if (same.Rows() != visible.height || rows.Warning() != picture.Warning()) std::abort();
  return 0;
}
