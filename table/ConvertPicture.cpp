#include "table/ConvertPicture.h"

#include <optional>

#include "format/ColourCensus.h"
#include "format/IndexPacker.h"
#include "format/PaletteQuantiser.h"
#include "io/Path.h"
#include "table/ArrayName.h"
#include "table/BodyWriter.h"
#include "table/ByteArrayWriter.h"
#include "table/MaskWriter.h"
#include "table/PaletteWriter.h"
#include "table/SamplePreview.h"
#include "table/TableHeader.h"
#include "table/TableWriter.h"

namespace quillark {
namespace {

void CheckSize(int width, int height) {
  if (width >= 1 && width <= kMaxTableSide && height >= 1 && height <= kMaxTableSide) return;
  throw EConversionRefused("Cannot convert a picture of " + std::to_string(width) + "x" +
                           std::to_string(height) + " px: a table holds 1 to " +
                           std::to_string(kMaxTableSide) + " pixels in each direction");
}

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

// Hands each body word to the writer and keeps a copy.
class CopyingWriter {
 public:
  CopyingWriter(TableWriter& writer, std::vector<PixelWord>& words)
      : writer_(writer), words_(words) {}
  void WriteWord(PixelWord word) {
    writer_.WriteWord(word);
    words_.push_back(word);
  }

 private:
  TableWriter& writer_;
  std::vector<PixelWord>& words_;
};

template <WordSink Sink>
uint32_t WriteBody(const ColourSource& surface, const ConversionRequest& request, Sink& out) {
  BodyWriter<Sink> body(out, request.compressed, request.swapBytes);
  SamplePreview(surface, request.width, request.height, request.dither, body);
  return body.Finish();
}

void ReadRows(const ColourSource& surface, int width, int height, RowSink& sink) {
  std::vector<uint32_t> row(static_cast<size_t>(width));
  for (int y = 0; y < height; ++y) {
    surface.ReadRow(y, width, row.data());
    sink.TakeRow(y, row.data(), nullptr);
  }
}

// Hands each byte to the writer and keeps a copy.
class CopyingBytes final : public ByteSink {
 public:
  CopyingBytes(ByteSink& out, std::vector<uint8_t>& bytes) : out_(out), bytes_(bytes) {}
  void TakeBytes(const uint8_t* bytes, size_t count) override {
    out_.TakeBytes(bytes, count);
    bytes_.insert(bytes_.end(), bytes, bytes + count);
  }

 private:
  ByteSink& out_;
  std::vector<uint8_t>& bytes_;
};

// The palette chosen for the picture (one pass over its rows), then the indices into it (a
// second pass); returns the bytes of the indices.
size_t WriteIndexed(const ColourSource& surface, TextFile& file, const ConversionRequest& request,
                    IndexedTable& table) {
  const IndexFormat& format = *request.indexFormat;
  const int width = request.width;
  std::optional<IndexQuantiser> quantiser;
  table.palette.clear();
  if (format.paletted) {
    ColourCensus census(width, false);
    ReadRows(surface, width, request.height, census);
    const Palette palette = ChoosePalette(census.Colours(), format.Entries(), kRgb565Depth);
    std::vector<PixelWord> written;
    for (const uint32_t colour : palette.colours) {
      table.palette.push_back(PackPixel(colour & 0x00FFFFFF));
      written.push_back(request.swapBytes ? SwapBytes(table.palette.back()) : table.palette.back());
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
                             std::to_string(width) + "x" + std::to_string(request.height) + " px");
  table.bytes.clear();
  CopyingBytes copy(writer, table.bytes);
  IndexPacker packer(format, std::move(*quantiser), width,
                     table.keepBytes ? static_cast<ByteSink&>(copy) : writer);
  ReadRows(surface, width, request.height, packer);
  writer.Close();
  return packer.Written();
}

}  // namespace

void CheckNotOverwriting(const std::string& what, const std::string& path,
                         const std::string& otherWhat, const std::string& otherPath) {
  if (path == otherPath || SameFile(path, otherPath)) {
    throw EConversionRefused("Cannot write the " + what + " to \"" + path + "\": it is the " +
                             otherWhat + " itself");
  }
}

uint32_t ConvertPicture(const ColourSource& surface, TextFile& file,
                        const ConversionRequest& request, std::vector<PixelWord>* words,
                        const AlphaPlane& alpha, IndexedTable* indexed) {
  CheckSize(request.width, request.height);
  CheckArrayName(request.arrayName);
  if (request.outputPath == "-") {
    CheckStandardOutputIsNotThePicture(request.picturePath);
  } else {
    CheckNotOverwriting("table", request.outputPath, "picture", request.picturePath);
  }
  const std::string headerPath = request.header ? HeaderPath(request.outputPath) : "";
  if (request.header) CheckHeader(request, headerPath);

  if (request.outputPath == "-") {
    file.AssignStandardOutput();
  } else {
    file.Assign(request.outputPath);
  }
  uint32_t sizeCounter = 1;
  IndexedTable ownTable;
  IndexedTable& table = indexed != nullptr ? *indexed : ownTable;
  TableWriter writer(file);
  if (request.indexFormat != nullptr) {
    file.Rewrite();
    if (request.header) file.WriteLine("#include \"" + std::string(FileName(headerPath)) + "\"");
    sizeCounter = static_cast<uint32_t>(WriteIndexed(surface, file, request, table));
  } else if (words != nullptr) {
    writer.OpenTable(FileName(headerPath), request.arrayName, request.compressed, request.width,
                     request.height);
    words->assign(1, static_cast<PixelWord>(request.width << 8 | request.height));
    CopyingWriter copy(writer, *words);
    sizeCounter += WriteBody(surface, request, copy);
    writer.CloseTable();
  } else {
    writer.OpenTable(FileName(headerPath), request.arrayName, request.compressed, request.width,
                     request.height);
    sizeCounter += WriteBody(surface, request, writer);
    writer.CloseTable();
  }
  if (request.mask) WriteMask(file, request.arrayName, request.width, request.height, alpha);
  file.Finish();
  if (request.header) {
    // The header needs the table's length, so it is written second; the table stays out of
    // sight until the header is in place, and goes if the header fails.
    try {
      TextFile headerFile;
      headerFile.Assign(headerPath);
      WriteTableHeader(headerFile, {FileName(request.picturePath), request.arrayName, request.width,
                                    request.height, sizeCounter, request.compressed,
                                    request.swapBytes, request.mask, nullptr, sizeCounter,
                                    request.indexFormat, table.palette.size()});
      headerFile.Commit();
    } catch (...) {
      file.Abandon();
      throw;
    }
  }
  file.Commit();
  return sizeCounter;
}

}  // namespace quillark
