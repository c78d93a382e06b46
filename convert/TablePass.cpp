#include "convert/TablePass.h"

#include <memory>
#include <string>
#include <vector>

#include "cnames/DerivedNames.h"
#include "format/MaskRows.h"
#include "picture/Composite.h"
#include "picture/RowTee.h"

namespace quillark {
namespace {

// A format's quantiser and packer as one stage that takes the picture's rows: each row's
// values, then its data units to `out`.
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
  std::string Warning() const { return quantiser_->Warning(); }

 private:
  std::unique_ptr<Quantiser> quantiser_;
  std::unique_ptr<Packer> packer_;
  DataSink& out_;
  std::vector<uint32_t> values_;
};

// The format's stages from the packer on for one table: the data counted as it is packed,
// encoded when the format encodes, and counted again as it leaves.
class DataPath {
 public:
  DataPath(const Format& format, const Table& table, DataSink& out)
      : encoded_(out, &encodedCount_),
        encoder_(format.stages.encoder ? format.stages.encoder(format, table, encoded_) : nullptr),
        packed_(encoder_ ? static_cast<DataSink&>(*encoder_) : encoded_, &packedCount_),
        rows_(format, table, packed_) {}

  RowSink& Rows() { return rows_; }
  bool Encodes() const { return encoder_ != nullptr; }
  bool CountsFirst() const { return encoder_ && encoder_->CountsFirst(); }
  std::string Warning() const { return rows_.Warning(); }
  // After the last row.
  void Finish() {
    rows_.Finish();
    if (encoder_) encoder_->Finish();
  }
  // The units packed, and those handed on after the encoder.
  size_t Packed() const { return packedCount_.Count(); }
  size_t Written() const { return encodedCount_.Count(); }

 private:
  DataCounter encodedCount_, packedCount_;
  DataTee encoded_;
  std::unique_ptr<Encoder> encoder_;
  DataTee packed_;
  FormatRows rows_;
};

// Hands the picture's rows to `rows`, composited onto the background unless the format keeps
// alpha.
void ReadFormatRows(const Format& format, const Table& table, RowSource& picture, RowSink& rows) {
  if (format.keepsAlpha) return picture.ReadRows(rows);
  CompositedRows composited(table.size.width, table.choices.background, rows);
  picture.ReadRows(composited);
}

// For an encoder that begins with the lengths of what it hands on: those lengths, from a pass
// over the rows that writes nothing.
void CountFirst(const Format& format, Table& table, RowSource& picture) {
  DataCounter counted;
  DataPath data(format, table, counted);
  if (!data.CountsFirst()) return;
  ReadFormatRows(format, table, picture, data.Rows());
  data.Finish();
  table.counted = {data.Packed(), data.Written()};
}

// The mask's array as a header declares it, its length made of the header's macros.
HeaderArray MaskDeclaration(std::string_view arrayName) {
  std::string length = "(";
  length.append(MacroName(arrayName, "WIDTH")).append(" + 7) / 8 * ");
  length.append(MacroName(arrayName, "HEIGHT"));
  return {"uint8_t", MaskArrayName(arrayName), length};
}

}  // namespace

TableWritten WriteTable(const Format& format, Table table, RowSource& picture, TextFile& file,
                        PreviewFile* preview, bool header) {
  const Stages& stages = format.stages;
  const Extent size = table.size;
  TableWritten written;
  Palette palette;
  if (stages.palette != nullptr) {
    palette = stages.palette(format, table.choices, picture);
    table.palette = &palette;
    if (format.lvgl == 0) written.colours = palette.colours.size();
  }
  if (stages.encoder != nullptr) CountFirst(format, table, picture);
  std::optional<MaskRows> mask;
  if (table.mask) mask.emplace(size.width, size.height, size.width);
  const std::unique_ptr<DataWriter> writer = stages.writer(format, table, file);
  if (preview) preview->ReadBackWith(stages.readBack(format, table, preview->Rows()));
  DataTee out(*writer, preview);
  DataPath data(format, table, out);
  // What dithering costs a compressed table: the same table undithered, counted alongside.
  // Not for LVGL's compressed images, whose LZ4 block would hold the data twice.
  DataCounter nowhere;
  Table unditheredTable = table;
  unditheredTable.choices.dither = Dither::None;
  std::optional<DataPath> plain;
  if (data.Encodes() && table.choices.dither != Dither::None && format.lvgl == 0)
    plain.emplace(format, unditheredTable, nowhere);
  RowTee formats{&data.Rows(), plain ? &plain->Rows() : nullptr, mask ? &*mask : nullptr};
  ReadFormatRows(format, table, picture, formats);
  data.Finish();
  written.stageWarning = data.Warning();
  writer->Close(mask ? &mask->Bytes() : nullptr);
  // The units the writer adds of its own (a table's header words).
  const size_t leading = writer->Units() - data.Written();
  written.units = writer->Units();
  written.longestArray = writer->LongestArray();
  written.compressed = data.Encodes();
  written.plainUnits = data.Packed() + leading;
  if (plain) {
    plain->Finish();
    written.undithered = plain->Written() + leading;
  }
  if (mask) written.maskBytes = mask->Bytes().size();
  if (header && stages.header != nullptr) {
    written.facts = stages.header(format, table, written.units);
    if (table.mask) written.facts->arrays.push_back(MaskDeclaration(table.arrayName));
  }
  return written;
}

}  // namespace quillark
