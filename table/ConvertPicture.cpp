#include "table/ConvertPicture.h"

#include <algorithm>
#include <optional>

#include "io/Path.h"
#include "picture/RowTee.h"
#include "table/ArrayName.h"
#include "table/BodyWriter.h"
#include "table/CompressedLength.h"
#include "table/MaskRows.h"
#include "table/MaskWriter.h"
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

// Hands each body word to the writer and keeps a copy.
class CopyingWriter {
 public:
  CopyingWriter(TableWriter& writer, std::vector<PixelWord>& words)
      : writer_(writer), words_(words) {}
  void WriteWords(const PixelWord* words, size_t count) {
    writer_.WriteWords(words, count);
    words_.insert(words_.end(), words, words + count);
  }

 private:
  TableWriter& writer_;
  std::vector<PixelWord>& words_;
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

}  // namespace

void CheckNotOverwriting(const std::string& what, const std::string& path,
                         const std::string& otherWhat, const std::string& otherPath) {
  if (SameDestination(path, otherPath)) {
    throw EConversionRefused("Cannot write the " + what + " to \"" + path + "\": it is the " +
                             otherWhat + " itself");
  }
}

uint32_t ConvertPicture(TGraphic& picture, TextFile& file, const ConversionRequest& request,
                        std::vector<PixelWord>* words, uint32_t* undithered) {
  CheckTableSize(request.width, request.height);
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
      words->assign(layout.Header().begin(), layout.Header().end());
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
  file.Finish();
  if (request.header) {
    // The header needs the table's length, so it is written second; the table stays out of
    // sight until the header is in place, and goes if the header fails.
    try {
      TextFile headerFile;
      headerFile.Assign(headerPath);
      WriteTableHeader(headerFile, {FileName(request.picturePath), request.arrayName, request.width,
                                    request.height, sizeCounter, request.compressed,
                                    request.swapBytes, request.mask, layout.HeaderWords()});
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
  return sizeCounter;
}

}  // namespace quillark
