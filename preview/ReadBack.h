#pragma once

#include "format/DataSink.h"

namespace quillark {

// Reads a table's data back as it is written, through the firmware's own reader for its kind,
// and hands what a panel shows of it to a RowSink a row at a time from the top: the preview is
// the device's truth.
class ReadBack : public DataSink {
 public:
  virtual ~ReadBack() = default;
  // After the last unit. Throws EPreview when the data does not read back as the picture
  // written.
  virtual void Finish() = 0;
};

}  // namespace quillark
