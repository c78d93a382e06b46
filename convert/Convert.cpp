#include "convert/Convert.h"

#include <memory>
#include <optional>
#include <vector>

#include "cnames/ArrayName.h"
#include "cnames/DerivedNames.h"
#include "cnames/PictureNames.h"
#include "convert/NamesOf.h"
#include "format/MaskRows.h"
#include "formats/Formats.h"
#include "io/Path.h"
#include "open/OpenPicture.h"
#include "picture/Composite.h"
#include "picture/RowTee.h"
#include "preview/PreviewFile.h"

namespace quillark {
namespace {

void CheckStandardOutputIsNotThePicture(const std::string& picturePath) {
  const std::optional<FileId> output = StandardOutputId();
  if (output && output == FileIdOf(picturePath)) {
    throw EConversionRefused("Cannot write the table to standard output: it is the picture itself");
  }
}

// Refuses what no conversion of the request may write and returns the header's path, empty
// when there is none. The header goes where neither the picture nor the table is, under a
// name that an #include line can hold.
std::string CheckOutputs(const Request& request) {
  // A binary image file names nothing in C.
  if (!request.choices.binary) {
    CheckArrayName(request.arrayName);
    CheckPictureNames(NamesOf(request));
  }
  if (request.outputPath == "-") {
    CheckStandardOutputIsNotThePicture(request.picturePath);
  } else {
    CheckNotOverwriting("table", request.outputPath, "picture", request.picturePath);
  }
  if (request.preview) {
    const std::string preview = PreviewPath(request.outputPath);
    CheckNotOverwriting("preview", preview, "picture", request.picturePath);
    CheckNotOverwriting("preview", preview, "table", request.outputPath);
    if (request.header)
      CheckNotOverwriting("preview", preview, "header", HeaderPathFor(request.outputPath));
  }
  if (!request.header) return "";
  if (request.outputPath == "-") {
    throw EConversionRefused("Cannot write a header for a table on standard output");
  }
  const std::string headerPath = HeaderPathFor(request.outputPath);
  if (!CanInclude(FileName(headerPath))) {
    throw EConversionRefused("Cannot include the header \"" + headerPath +
                             "\" from the table: its name holds a quotation mark, a "
                             "backslash or a control character");
  }
  CheckNotOverwriting("header", headerPath, "picture", request.picturePath);
  CheckNotOverwriting("header", headerPath, "table", request.outputPath);
  return headerPath;
}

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

// Writes the header of the table in `file`, finished but not committed; the table goes if the
// header fails.
void WriteTableHeader(TextFile& file, const std::string& headerPath, const HeaderFacts& facts,
                      TextFile& headerFile) {
  try {
    headerFile.Assign(headerPath);
    WriteHeader(headerFile, facts);
  } catch (const EInOutError& error) {
    file.Abandon();
    throw EHeaderFailed(error, headerPath);
  } catch (...) {
    file.Abandon();
    throw;
  }
}

// The mask's array as a header declares it, its length made of the header's macros.
HeaderArray MaskDeclaration(const std::string& arrayName) {
  std::string length = "(";
  length.append(MacroName(arrayName, "WIDTH")).append(" + 7) / 8 * ");
  length.append(MacroName(arrayName, "HEIGHT"));
  return {"uint8_t", MaskArrayName(arrayName), length};
}

}  // namespace

void CheckNotOverwriting(const std::string& what, const std::string& path,
                         const std::string& otherWhat, const std::string& otherPath) {
  if (SameDestination(path, otherPath)) {
    throw EConversionRefused("Cannot write the " + what + " to \"" + path + "\": it is the " +
                             otherWhat + " itself");
  }
}

std::string HeaderPathFor(const std::string& outputPath) {
  std::string target;
  return HeaderPath(FollowLinks(outputPath, target) == 0 ? target : outputPath);
}

Result Convert(const Request& request) {
  const Format& format = *request.format;
  CheckOutputs(request);
  // The size written is refused before the reader takes the memory and time of the picture,
  // or after a trim as soon as the trim has found it.
  const Extent size = PictureSize(request.picturePath, {kNoBackground, format.rgb565Colours});
  const TransformRequest& transforms = request.transforms;
  const SizeCheck check = [&format](Extent written) { CheckSize(format, written); };
  if (const std::optional<Extent> written = TransformedSize(size, transforms)) check(*written);
  CheckTransformable(size, transforms);
  const std::unique_ptr<RowSource> picture = Transformed(
      OpenSource(request.picturePath, PartNeeded(size, transforms), format.rgb565Colours),
      transforms, check);
  Result result = Convert(request, *picture);
  result.pictureSize = size;
  return result;
}

Result Convert(const Request& request, RowSource& picture) {
  const Format& format = *request.format;
  const Stages& stages = format.stages;
  const std::string headerPath = CheckOutputs(request);
  const Extent size = picture.Size();
  CheckSize(format, size);
  Result result;
  result.size = size;
  result.pictureSize = size;
  result.headerPath = headerPath;
  const std::string pictureName(FileName(request.picturePath));
  Table table{pictureName, request.arrayName, FileName(headerPath),
              size,        request.choices,   request.mask};
  Palette palette;
  if (stages.palette != nullptr) {
    palette = stages.palette(format, request.choices, picture);
    table.palette = &palette;
    if (format.lvgl == 0) result.colours = palette.colours.size();
  }
  if (stages.encoder != nullptr) CountFirst(format, table, picture);
  // The preview's file is made first: a name it cannot have stops the conversion before
  // anything is written.
  std::optional<PreviewFile> preview;
  if (request.preview) {
    result.previewPath = PreviewPath(request.outputPath);
    preview.emplace(result.previewPath, size);
  }

  TextFile file;
  if (request.outputPath == "-") {
    file.AssignStandardOutput();
  } else {
    file.Assign(request.outputPath);
  }
  std::optional<MaskRows> mask;
  if (request.mask) mask.emplace(size.width, size.height, size.width);
  std::unique_ptr<DataWriter> writer;
  try {
    writer = stages.writer(format, table, file);
    if (preview) preview->ReadBackWith(stages.readBack(format, table, preview->Rows()));
    DataTee written(*writer, preview ? &*preview : nullptr);
    DataPath data(format, table, written);
    // What dithering costs a compressed table: the same table undithered, counted alongside.
    // Not for LVGL's compressed images, whose LZ4 block would hold the data twice.
    DataCounter nowhere;
    Table unditheredTable = table;
    unditheredTable.choices.dither = Dither::None;
    std::optional<DataPath> plain;
    if (data.Encodes() && request.choices.dither != Dither::None && format.lvgl == 0)
      plain.emplace(format, unditheredTable, nowhere);
    RowTee formats{&data.Rows(), plain ? &plain->Rows() : nullptr, mask ? &*mask : nullptr};
    ReadFormatRows(format, table, picture, formats);
    data.Finish();
    result.stageWarning = data.Warning();
    writer->Close(mask ? &mask->Bytes() : nullptr);
    // The units the writer adds of its own (a table's header words).
    const size_t leading = writer->Units() - data.Written();
    result.units = writer->Units();
    result.longestArray = writer->LongestArray();
    result.compressed = data.Encodes();
    result.plainUnits = data.Packed() + leading;
    if (plain) {
      plain->Finish();
      result.undithered = plain->Written() + leading;
    }
  } catch (...) {
    // A reader's failure halfway leaves no half-written table.
    file.Abandon();
    throw;
  }
  if (mask) result.maskBytes = mask->Bytes().size();
  result.warning = picture.Warning();

  file.Finish();
  if (!headerPath.empty()) {
    // The header needs the table's length, so it is written second; the table stays out of
    // sight until the header is in place, and goes if the header fails.
    HeaderFacts facts = stages.header(format, table, result.units);
    if (request.mask) facts.arrays.push_back(MaskDeclaration(request.arrayName));
    TextFile headerFile;
    WriteTableHeader(file, headerPath, facts, headerFile);
    headerFile.Commit();
  }
  file.Commit();
  if (preview) {
    try {
      preview->Finish();
      preview->Commit();
    } catch (const Exception& error) {
      result.previewFailure = error.Message();
    }
  }
  return result;
}

}  // namespace quillark
