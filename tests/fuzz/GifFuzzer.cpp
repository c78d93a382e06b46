// Loads any bytes as a GIF and draws what loads; the reader may refuse the input with a GIF
// error, and a picture that decodes must come with exactly its visible part, and alpha for
// every pixel of it or none; its rows, read again, must be that part's, from the top. Every
// frame is then read in order, each with as many rows, alpha as the first frame has it, and
// the first again after the last; the same bytes are read as rows with a larger area too.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gif/GifError.h"
#include "gif/GifImage.h"
#include "picture/Canvas.h"
#include "picture/RowSink.h"
#include "tests/fuzz/FuzzInputFile.h"
#include "tests/fuzz/SameRows.h"

namespace {

// Counts the rows handed over, each checked for its place, its alpha as `withAlpha` says and
// every alpha wholly opaque or wholly transparent.
class CountedRows final : public quillark::RowSink {
 public:
  CountedRows(int width, bool withAlpha) : width_(width), withAlpha_(withAlpha) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    if (y != rows_++ || colours == nullptr || (alpha != nullptr) != withAlpha_) std::abort();
    for (int x = 0; alpha != nullptr && x < width_; ++x)
      if (alpha[x] != 0 && alpha[x] != 255) std::abort();
  }
  int Rows() const { return rows_; }

 private:
  int width_;
  bool withAlpha_;
  int rows_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quillark;
  static fuzzing::FuzzInputFile input;
  const std::string& path = input.Hold(data, size);
  TGifImage picture{TCanvas::kSize};
  TCanvas canvas;
  try {
    picture.LoadFromFile(path);
    canvas.Draw(0, 0, picture);
  } catch (const EGIF&) {
    return 0;
  }
  // The file's one palette holds no more than a colour table can.
  if (picture.FilePalette().size() > 256) std::abort();
  const Raster& visible = picture.Visible();
  const size_t pixels = static_cast<size_t>(visible.width) * visible.height;
  const bool sized = picture.Width() > 0 && picture.Height() > 0 &&
                     visible.width == std::min(picture.Width(), TCanvas::kWidth) &&
                     visible.height == std::min(picture.Height(), TCanvas::kHeight) &&
                     visible.colours.size() == pixels &&
                     (visible.alpha.empty() || visible.alpha.size() == pixels);
  if (!sized) std::abort();
  fuzzing::SameRows rows(visible);
  picture.ReadRows(rows);
  if (rows.Rows() != visible.height) std::abort();

  // Every frame in order, then the first again, which starts from the first byte once more.
  const int frames = picture.FrameCount();
  if (frames < 1 || frames > 65535) std::abort();
  for (int frame = 0; frame < frames; ++frame) {
    if (picture.FrameDelay(frame) < 0 || picture.FrameDelay(frame) > 65535) std::abort();
    CountedRows counted(visible.width, !visible.alpha.empty());
    picture.ReadFrameRows(frame, counted);
    if (counted.Rows() != visible.height) std::abort();
  }
  fuzzing::SameRows again(visible);
  picture.ReadFrameRows(0, again);
  if (again.Rows() != visible.height) std::abort();

  // With a larger area: decoded within the same budget, or refused.
  constexpr Extent kLarger{1024, 1024};
  TGifImage larger{kLarger};
  try {
    larger.LoadFromFile(path);
    CountedRows counted(std::min(larger.Width(), kLarger.width), !visible.alpha.empty());
    larger.ReadRows(counted);
    if (counted.Rows() != std::min(larger.Height(), kLarger.height)) std::abort();
  } catch (const EGIF&) {
    return 0;
  }
  return 0;
}
