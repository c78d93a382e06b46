#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "convert/TableCounts.h"
#include "emit/HeaderWriter.h"
#include "formats/Format.h"
#include "io/TextFile.h"
#include "picture/RowSource.h"
#include "preview/PreviewFile.h"

namespace quillark {

// What one table's pass wrote.
struct TableWritten : TableCounts {
  // The format's stages': what the image shows otherwise than the picture; empty for nothing.
  std::string stageWarning;
  // What its header states, when one was asked for: its macros and its arrays, the mask's too.
  std::optional<HeaderFacts> facts;
};

// Writes one table of `format` as `table` describes it into `file`, which holds what comes
// before it: the palette chosen when the format has one (reading the picture's rows when the
// stage must), the lengths counted first for an encoder that states them ahead (another pass
// that writes nothing), then ONE pass over the rows -> (composited onto the background unless
// the format keeps alpha) -> quantiser -> packer -> [encoder] -> writer, beside it the mask, the
// same table undithered counted, and the preview's read-back; then the writer's close. With
// `header`, the facts of its header too (formats that have one). A failure leaves the file
// half-written: the caller abandons it.
TableWritten WriteTable(const Format& format, Table table, RowSource& picture, TextFile& file,
                        PreviewFile* preview, bool header);

}  // namespace quillark
