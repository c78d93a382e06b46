// Runs any bytes through the stages of a format of the registry as a conversion does: a
// picture of up to 64 x 64 pixels and the options that format accepts (a palette given and
// compression among them), read out of the input.
// A refusal of the conversion is an answer; no stage may read or write out of bounds, the writer
// must hold every unit the stages hand it, and every table with a preview must read back through
// the firmware as a picture of its size.
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "convert/TablePass.h"
#include "formats/Formats.h"
#include "formats/Palettes.h"
#include "io/Exception.h"
#include "io/TextFile.h"
#include "preview/PreviewFile.h"
#include "tests/fuzz/Check.h"
#include "tests/support/FakeSource.h"

namespace {

using namespace quillark;

using fuzzing::Check;

// The input read a byte at a time, zeros once it runs out.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  bool Bit(uint8_t flags, int bit) const { return (flags >> bit & 1) != 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

constexpr Dither kDithers[] = {Dither::None, Dither::Ordered, Dither::Diffusion, Dither::Atkinson};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in(data, size);
  const auto formats = Formats();
  const Format& format = *formats[in.Next() % formats.size()];
  const int width = in.Next() % 64 + 1, height = in.Next() % 64 + 1;
  const uint8_t flags = in.Next();
  Choices choices;
  const Dither dither = kDithers[flags & 3];
  if (format.Accepts(Option::Dither) && format.TakesDither(dither)) choices.dither = dither;
  choices.swapBytes = format.Accepts(Option::SwapBytes) && in.Bit(flags, 2);
  choices.compressed = !(format.Accepts(Option::Uncompressed) && in.Bit(flags, 3));
  choices.extended = format.Accepts(Option::Extended) && in.Bit(flags, 4);
  choices.invert = format.Accepts(Option::Invert) && in.Bit(flags, 5);
  const bool transparent = in.Bit(flags, 6);
  const bool mask = format.Accepts(Option::Mask) && in.Bit(flags, 7);
  if (format.Accepts(Option::Threshold)) choices.threshold = in.Next() % 257;
  choices.background = RGB(in.Next(), in.Next(), in.Next());
  const uint8_t more = in.Next();
  if (format.Accepts(Option::Compress)) choices.compression = static_cast<Compression>(more % 3);
  choices.binary = format.Accepts(Option::Binary) && in.Bit(more, 2);
  if (format.Accepts(Option::Palette) && in.Bit(more, 3)) {
    const PaletteCounts counts = GivenPaletteCounts(format);
    const size_t colours = counts.least + in.Next() % (counts.most - counts.least + 1);
    for (size_t i = 0; i < colours; ++i)
      choices.palette.push_back(RGB(in.Next(), in.Next(), in.Next()));
  }

  Raster raster{width, height, {}};
  for (int i = 0; i < width * height; ++i) {
    raster.colours.push_back(RGB(in.Next(), in.Next(), in.Next()));
    if (transparent) raster.alpha.push_back(in.Next());
  }
  testing::FakeSource picture(raster);

  Table table{"fuzz.png", "fuzz", "", {width, height}, choices, mask};
  // Both to /dev/null, which is written as it stands: the pass as a conversion runs it, its
  // preview's read-back included.
  TextFile file;
  file.Assign("/dev/null");
  file.Rewrite();
  std::optional<PreviewFile> preview;
  if (format.stages.readBack != nullptr) preview.emplace("/dev/null", Extent{width, height});
  TableWritten written;
  try {
    written = WriteTable(format, table, picture, file, preview ? &*preview : nullptr, true);
  } catch (const EConversionRefused&) {
    return 0;  // a table the format cannot hold, such as RLE over a ragged last block
  }
  Check(written.units > 0 && written.plainUnits > 0);
  Check(written.facts.has_value() == (format.stages.header != nullptr));
  // A table that does not read back as its picture throws EPreview, which ends the fuzzer.
  if (preview) preview->Finish();
  file.Close();
  return 0;
}
