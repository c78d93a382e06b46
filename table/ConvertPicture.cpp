#include "table/ConvertPicture.h"

#include <memory>
#include <optional>

#include "io/Path.h"
#include "table/ArrayName.h"
#include "table/RunLengthEncoder.h"
#include "table/SamplePreview.h"
#include "table/TableWriter.h"

namespace quillark {
namespace {

void CheckSize(int width, int height) {
  if (width >= 1 && width <= kMaxTableSide && height >= 1 && height <= kMaxTableSide) return;
  throw EConversionRefused("Cannot convert a picture of " + std::to_string(width) + "x" +
                           std::to_string(height) + " px: a table holds 1 to " +
                           std::to_string(kMaxTableSide) + " pixels in each direction");
}

void CheckNotThePicture(const std::string& picturePath, const std::string& outputPath) {
  if (outputPath == "-") {
    const std::optional<FileId> output = StandardOutputId();
    if (output && output == FileIdOf(picturePath)) {
      throw EConversionRefused(
          "Cannot write the table to standard output: it is the picture "
          "itself");
    }
  } else if (outputPath == picturePath || SameFile(outputPath, picturePath)) {
    throw EConversionRefused("Cannot write the table to \"" + outputPath +
                             "\": it is the picture itself");
  }
}

}  // namespace

uint32_t ConvertPicture(const ColourSource& surface, TextFile& file,
                        const ConversionRequest& request) {
  CheckSize(request.width, request.height);
  CheckArrayName(request.arrayName);
  CheckNotThePicture(request.picturePath, request.outputPath);

  if (request.outputPath == "-") {
    file.AssignStandardOutput();
  } else {
    file.Assign(request.outputPath);
  }
  TableWriter writer(file);
  writer.OpenTable(request.arrayName, request.compressed, request.width, request.height);
  const auto buffer = std::make_unique_for_overwrite<PixelBuffer>();
  const uint32_t count = SamplePreview(surface, request.width, request.height, *buffer);
  uint32_t sizeCounter = 1;
  if (request.compressed) {
    EncodeRuns(*buffer, count, sizeCounter, writer);
  } else {
    for (uint32_t i = 0; i < count; ++i)
      writer.WriteWord((*buffer)[i]);
    sizeCounter += count;
  }
  writer.CloseTable();
  return sizeCounter;
}

}  // namespace quillark
