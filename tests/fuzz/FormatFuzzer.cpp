// Runs any bytes through the stages of a format of the registry as a conversion does: a
// picture of up to 64 x 64 pixels and the options that format accepts, read out of the input.
// No stage may read or write out of bounds, the writer must hold every unit the stages hand
// it, and every table with a preview must read back through the firmware as a picture of its
// size.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "format/MaskRows.h"
#include "formats/Formats.h"
#include "io/TextFile.h"
#include "picture/Composite.h"
#include "picture/RowTee.h"
#include "tests/support/FakeSource.h"

namespace {

using namespace quillark;

void Check(bool condition) {
  if (!condition) std::abort();
}

// Counts the rows a read-back hands over and checks their width.
class ShownRows final : public RowSink {
 public:
  void TakeRow(int y, const uint32_t* colours, const uint8_t*) override {
    Check(y == rows && colours != nullptr);
    ++rows;
  }
  int rows = 0;
};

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

// A format's quantiser and packer taking the picture's rows, as a conversion chains them.
class FormatRows final : public RowSink {
 public:
  FormatRows(const Format& format, const Table& table, DataSink& out)
      : quantiser_(format.stages.quantiser(format, table)),
        packer_(format.stages.packer(format, table)),
        out_(out),
        values_(static_cast<size_t>(table.size.width)) {
    packer_->Begin(out_);
  }
  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    quantiser_->Quantise(y, colours, alpha, values_.data());
    packer_->Pack(y, values_.data(), alpha, out_);
  }
  void Finish() { packer_->Finish(out_); }

 private:
  std::unique_ptr<Quantiser> quantiser_;
  std::unique_ptr<Packer> packer_;
  DataSink& out_;
  std::vector<uint32_t> values_;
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

  Raster raster{width, height, {}};
  for (int i = 0; i < width * height; ++i) {
    raster.colours.push_back(RGB(in.Next(), in.Next(), in.Next()));
    if (transparent) raster.alpha.push_back(in.Next());
  }
  testing::FakeSource picture(raster);

  Table table{"fuzz.png", "fuzz", "", {width, height}, choices, mask};
  Palette palette;
  if (format.stages.palette != nullptr) {
    palette = format.stages.palette(format, choices, picture);
    Check(!palette.colours.empty() &&
          palette.colours.size() <= static_cast<size_t>(format.paletteEntries));
    table.palette = &palette;
  }
  TextFile file;
  file.Assign("/dev/null");
  const std::unique_ptr<DataWriter> writer = format.stages.writer(format, table, file);
  ShownRows shown;
  std::unique_ptr<ReadBack> readBack;
  if (format.stages.readBack != nullptr) readBack = format.stages.readBack(format, table, shown);
  DataCounter written;
  DataTee toWriter(*writer, &written);
  DataTee out(toWriter, readBack.get());
  std::unique_ptr<Encoder> encoder;
  if (format.stages.encoder != nullptr) encoder = format.stages.encoder(format, table, out);
  FormatRows rows(format, table, encoder ? static_cast<DataSink&>(*encoder) : out);
  std::unique_ptr<MaskRows> maskRows;
  if (mask) maskRows = std::make_unique<MaskRows>(width, height, width);
  RowTee both{&rows, maskRows.get()};
  CompositedRows composited(width, choices.background, both);
  picture.ReadRows(format.keepsAlpha ? static_cast<RowSink&>(both) : composited);
  rows.Finish();
  if (encoder) Check(encoder->Finish() == written.Count());
  writer->Close(maskRows ? &maskRows->Bytes() : nullptr);
  Check(writer->Units() >= written.Count());
  if (readBack) {
    // A table that does not read back as its picture throws EPreview, which ends the fuzzer.
    readBack->Finish();
    Check(shown.rows == height);
  }
  file.Close();
  return 0;
}
