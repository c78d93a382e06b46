#include "table/ConvertPicture.h"

#include <optional>

#include "io/Path.h"
#include "table/ArrayName.h"
#include "table/BodyWriter.h"
#include "table/MaskWriter.h"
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

}  // namespace

void CheckNotOverwriting(const std::string& what, const std::string& path,
                         const std::string& otherWhat, const std::string& otherPath) {
  if (SameDestination(path, otherPath)) {
    throw EConversionRefused("Cannot write the " + what + " to \"" + path + "\": it is the " +
                             otherWhat + " itself");
  }
}

uint32_t ConvertPicture(const ColourSource& surface, TextFile& file,
                        const ConversionRequest& request, std::vector<PixelWord>* words,
                        const AlphaPlane& alpha) {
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
  TableWriter writer(file);
  writer.OpenTable(FileName(headerPath), request.arrayName, request.compressed, request.width,
                   request.height);
  uint32_t sizeCounter = 1;
  if (words != nullptr) {
    words->assign(1, static_cast<PixelWord>(request.width << 8 | request.height));
    CopyingWriter copy(writer, *words);
    sizeCounter += WriteBody(surface, request, copy);
  } else {
    sizeCounter += WriteBody(surface, request, writer);
  }
  writer.CloseTable();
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
                                    request.swapBytes, request.mask});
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
