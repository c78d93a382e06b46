#include "table/ConvertPicture.h"

#include <algorithm>
#include <optional>

#include "format/ColourCensus.h"
#include "format/IndexPacker.h"
#include "format/LevelPacker.h"
#include "format/PaletteQuantiser.h"
#include "io/Path.h"
#include "picture/Colour.h"
#include "picture/RowTee.h"
#include "table/ArrayName.h"
#include "table/BodyWriter.h"
#include "table/ByteArrayWriter.h"
#include "table/CompressedLength.h"
#include "table/MaskRows.h"
#include "table/MaskWriter.h"
#include "table/PaletteWriter.h"
#include "table/TableHeader.h"
#include "table/TableLayout.h"
#include "table/TableWalk.h"
#include "table/TableWriter.h"

namespace quillark {
namespace {

void CheckStandardOutputIsNotThePicture(const std::string& picturePath) {
  const std::optional<FileId> output = StandardOutputId();
  if (output && output == FileIdOf(picturePath)) {
    throw EConversionRefused("Cannot write the table to standard output: it is the picture itself");
  }
}

// The header goes where neither the picture nor the table is, under a name that an #include
// line can hold, and its macros are named after the array.
void CheckHeader(const ConversionRequest& request, const std::string& headerPath) {
  if (request.outputPath == "-") {
    throw EConversionRefused("Cannot write a header for a table on standard output");
  }
  if (!CanInclude(FileName(headerPath))) {
    throw EConversionRefused("Cannot include the header \"" + headerPath +
                             "\" from the table: its name holds a quotation mark, a "
                             "backslash or a control character");
  }
  CheckNotOverwriting("header", headerPath, "picture", request.picturePath);
  CheckNotOverwriting("header", headerPath, "table", request.outputPath);
  CheckHeaderMacros(request.arrayName);
}

// Hands each body word to the writer and to the sink.
class CopyingWriter {
 public:
  CopyingWriter(TableWriter& writer, TableWordSink& words) : writer_(writer), words_(words) {}
  void WriteWords(const PixelWord* words, size_t count) {
    writer_.WriteWords(words, count);
    for (size_t i = 0; i < count; ++i)
      words_.TakeWord(words[i]);
  }

 private:
  TableWriter& writer_;
  TableWordSink& words_;
};

// What a conversion does with the rows of one pass besides writing the table.
struct AlongsideTable {
  std::optional<MaskRows> mask;
  std::optional<CompressedLength> undithered;
};

// Writes the table's body from the picture's rows, each one also handed to what goes
// alongside, and returns the body's length in words.
template <WordSink Sink>
uint32_t WriteBody(TGraphic& picture, const ConversionRequest& request, int columns, Sink& out,
                   AlongsideTable& alongside) {
  BodyWriter<Sink> body(out, request.compressed, request.swapBytes);
  TableWalk walk(request.width, request.height, columns, request.dither, body);
  RowTee rows{&walk, alongside.mask ? &*alongside.mask : nullptr,
              alongside.undithered ? &*alongside.undithered : nullptr};
  picture.ReadRows(rows);
  walk.Finish();
  return body.Finish();
}

// Refuses what no conversion of the request may write (see ConvertPicture) and returns the
// header's path, empty when there is none.
std::string CheckRequest(const ConversionRequest& request) {
  CheckTableSize(request.width, request.height);
  CheckArrayName(request.arrayName);
  if (request.outputPath == "-") {
    CheckStandardOutputIsNotThePicture(request.picturePath);
  } else {
    CheckNotOverwriting("table", request.outputPath, "picture", request.picturePath);
  }
  const std::string headerPath = request.header ? HeaderPath(request.outputPath) : "";
  if (request.header) CheckHeader(request, headerPath);
  return headerPath;
}

void AssignOutput(TextFile& file, const ConversionRequest& request) {
  if (request.outputPath == "-") {
    file.AssignStandardOutput();
  } else {
    file.Assign(request.outputPath);
  }
}

// Finishes the table's file and, when asked, writes its header; then commits both.
void FinishWithHeader(TextFile& file, const std::string& headerPath, const TableFacts& facts) {
  file.Finish();
  if (!headerPath.empty()) {
    // The header needs the table's length, so it is written second; the table stays out of
    // sight until the header is in place, and goes if the header fails.
    try {
      TextFile headerFile;
      headerFile.Assign(headerPath);
      WriteTableHeader(headerFile, facts);
      headerFile.Commit();
    } catch (const EInOutError& error) {
      file.Abandon();
      throw EHeaderFailed(error, headerPath);
    } catch (...) {
      file.Abandon();
      throw;
    }
  }
  file.Commit();
}

// Hands on the rows a reader hands over as rows `width` colours wide, `height` of them: what
// the reader leaves out (columns past its rows' `columns`, rows it never hands over) reads as
// kInvalidColour, which is white.
class WhiteFilledRows final : public RowSink {
 public:
  WhiteFilledRows(int width, int height, int columns, RowSink& out)
      : height_(height),
        columns_(std::clamp(columns, 0, width)),
        out_(out),
        row_(static_cast<size_t>(width), kInvalidColour) {}

  void TakeRow(int y, const uint32_t* colours, const uint8_t*) override {
    FillUpTo(std::min(y, height_));
    if (next_ >= height_) return;
    std::copy_n(colours, columns_, row_.begin());
    out_.TakeRow(next_++, row_.data(), nullptr);
  }
  void Finish() { FillUpTo(height_); }

 private:
  // Columns past the reader's stay white from the start; only a missing row needs a fill.
  void FillUpTo(int rows) {
    if (next_ >= rows) return;
    std::fill(row_.begin(), row_.end(), kInvalidColour);
    while (next_ < rows)
      out_.TakeRow(next_++, row_.data(), nullptr);
  }

  int height_;
  int columns_;
  RowSink& out_;
  std::vector<uint32_t> row_;
  int next_ = 0;  // the row to hand on next
};

// Hands the bytes to the writer and keeps a copy.
class CopyingBytes final : public ByteSink {
 public:
  CopyingBytes(ByteSink& out, std::vector<uint8_t>* copy) : out_(out), copy_(copy) {}
  void TakeBytes(const uint8_t* bytes, size_t count) override {
    out_.TakeBytes(bytes, count);
    if (copy_ != nullptr) copy_->insert(copy_->end(), bytes, bytes + count);
  }

 private:
  ByteSink& out_;
  std::vector<uint8_t>* copy_;
};

// The palette the picture's file holds, in its order, when it fits the table's entries: each
// entry opaque, as the index table keeps no transparency, and taken to RGB565. White, the fill
// past the picture, follows the file's entries when the table shows some and none of them is
// white. Every pixel is one of those colours, so they are the picture's own.
std::optional<Palette> StoredPalette(TGraphic& picture, int entries, bool filled) {
  Palette palette{picture.FilePalette(), true};
  if (palette.colours.empty()) return std::nullopt;
  for (uint32_t& colour : palette.colours)
    colour = EntryColour(colour | 0xFF000000, kRgb565Depth);
  const uint32_t white = EntryColour(kInvalidColour, kRgb565Depth);
  if (filled && std::ranges::find(palette.colours, white) == palette.colours.end())
    palette.colours.push_back(white);
  if (static_cast<int>(palette.colours.size()) > entries) return std::nullopt;
  return palette;
}

// The palette of the table's colours as a first pass over the picture counts them.
Palette CountedPalette(TGraphic& picture, const IndexFormat& format,
                       const ConversionRequest& request, int columns) {
  ColourCensus census(request.width, kRgb565Depth, false);
  WhiteFilledRows counted(request.width, request.height, columns, census);
  picture.ReadRows(counted);
  counted.Finish();
  return ChoosePalette(census, format.Entries());
}

}  // namespace

void CheckNotOverwriting(const std::string& what, const std::string& path,
                         const std::string& otherWhat, const std::string& otherPath) {
  if (SameDestination(path, otherPath)) {
    throw EConversionRefused("Cannot write the " + what + " to \"" + path + "\": it is the " +
                             otherWhat + " itself");
  }
}

uint32_t ConvertPicture(TGraphic& picture, TextFile& file, const ConversionRequest& request,
                        TableWordSink* words, uint32_t* undithered) {
  const std::string headerPath = CheckRequest(request);
  AssignOutput(file, request);
  // The rows the reader hands over, as wide as its area lets them be.
  const int columns = std::min(picture.Width(), request.width);
  AlongsideTable alongside;
  if (request.mask) alongside.mask.emplace(request.width, request.height, columns);
  if (undithered != nullptr) alongside.undithered.emplace(request.width, request.height, columns);
  const TableLayout layout(request.width, request.height, request.compressed, request.swapBytes,
                           request.extended);
  const uint32_t headerWords = static_cast<uint32_t>(layout.HeaderWords());
  uint32_t sizeCounter = headerWords;
  try {
    TableWriter writer(file);
    writer.OpenTable(FileName(headerPath), request.arrayName, layout);
    if (words != nullptr) {
      for (const PixelWord word : layout.Header())
        words->TakeWord(word);
      CopyingWriter copy(writer, *words);
      sizeCounter += WriteBody(picture, request, columns, copy, alongside);
    } else {
      sizeCounter += WriteBody(picture, request, columns, writer, alongside);
    }
    writer.CloseTable();
    if (alongside.mask) WriteMask(file, request.arrayName, alongside.mask->Bytes());
  } catch (...) {
    // A reader's failure halfway leaves no half-written table.
    file.Abandon();
    throw;
  }
  if (undithered != nullptr) {
    *undithered = headerWords + alongside.undithered->BodyWords();
  }
  FinishWithHeader(
      file, headerPath,
      {FileName(request.picturePath), request.arrayName, request.width, request.height, sizeCounter,
       request.compressed, request.swapBytes, request.mask, layout.HeaderWords()});
  return sizeCounter;
}

size_t ConvertLevelPicture(TGraphic& picture, TextFile& file, const ConversionRequest& request,
                           std::vector<uint8_t>* bytes) {
  const LevelFormat& format = *request.format;
  const std::string headerPath = CheckRequest(request);
  AssignOutput(file, request);
  const int columns = std::min(picture.Width(), request.width);
  std::optional<MaskRows> mask;
  if (request.mask) mask.emplace(request.width, request.height, columns);
  if (bytes != nullptr) bytes->clear();
  size_t length = 0;
  try {
    file.Rewrite();
    if (!headerPath.empty())
      file.WriteLine("#include \"" + std::string(FileName(headerPath)) + "\"");
    ByteArrayWriter writer(file, request.arrayName,
                           std::string(format.name) + ": " + std::string(format.summary) + ", " +
                               std::to_string(request.width) + "x" +
                               std::to_string(request.height) + " px");
    CopyingBytes out(writer, bytes);
    LevelPacker packer(format, {request.dither, request.threshold, request.invert}, request.width,
                       out);
    WhiteFilledRows levels(request.width, request.height, columns, packer);
    RowTee rows{&levels, mask ? &*mask : nullptr};
    picture.ReadRows(rows);
    levels.Finish();
    length = packer.Finish();
    writer.Close();
    if (mask) WriteMask(file, request.arrayName, mask->Bytes());
  } catch (...) {
    file.Abandon();
    throw;
  }
  TableFacts facts{FileName(request.picturePath), request.arrayName, request.width, request.height};
  facts.mask = request.mask;
  facts.format = &format;
  facts.bytes = length;
  FinishWithHeader(file, headerPath, facts);
  return length;
}

size_t ConvertIndexedPicture(TGraphic& picture, TextFile& file, const ConversionRequest& request,
                             IndexedTable& table) {
  const IndexFormat& format = *request.indexFormat;
  const std::string headerPath = CheckRequest(request);
  AssignOutput(file, request);
  const int width = request.width, height = request.height;
  const int columns = std::min(picture.Width(), width);
  std::optional<MaskRows> mask;
  if (request.mask) mask.emplace(width, height, columns);
  table.palette.clear();
  table.bytes.clear();
  size_t length = 0;
  try {
    file.Rewrite();
    if (!headerPath.empty())
      file.WriteLine("#include \"" + std::string(FileName(headerPath)) + "\"");
    std::optional<IndexQuantiser> quantiser;
    if (format.paletted) {
      const std::optional<Palette> stored =
          StoredPalette(picture, format.Entries(), columns < width || picture.Height() < height);
      const Palette palette = stored ? *stored : CountedPalette(picture, format, request, columns);
      std::vector<PixelWord> written;
      for (const uint32_t colour : palette.colours) {
        table.palette.push_back(PackPixel(colour & 0x00FFFFFF));
        written.push_back(request.swapBytes ? SwapBytes(table.palette.back())
                                            : table.palette.back());
      }
      WritePalette(file, request.arrayName, written);
      file.WriteLine();
      // Each pixel shows its own colour already; dithering would only scatter others over it.
      quantiser.emplace(palette.colours, palette.own ? Dither::None : request.dither, width);
    } else {
      quantiser.emplace(IndexQuantiser::Rgb332(request.dither, width));
    }
    ByteArrayWriter writer(file, request.arrayName,
                           std::string(format.name) + ": " + std::string(format.summary) + ", " +
                               std::to_string(width) + "x" + std::to_string(height) + " px");
    CopyingBytes out(writer, table.keepBytes ? &table.bytes : nullptr);
    IndexPacker packer(format, std::move(*quantiser), width, out);
    WhiteFilledRows indices(width, height, columns, packer);
    RowTee rows{&indices, mask ? &*mask : nullptr};
    picture.ReadRows(rows);
    indices.Finish();
    length = packer.Written();
    writer.Close();
    if (mask) WriteMask(file, request.arrayName, mask->Bytes());
  } catch (...) {
    file.Abandon();
    throw;
  }
  TableFacts facts{FileName(request.picturePath), request.arrayName, width, height};
  facts.mask = request.mask;
  facts.swapBytes = request.swapBytes;
  facts.indexFormat = &format;
  facts.colours = table.palette.size();
  facts.bytes = length;
  FinishWithHeader(file, headerPath, facts);
  return length;
}

}  // namespace quillark
