#pragma once

#include <string>

#include "io/Exception.h"

namespace quillark {

// A preview that could not be made: its table does not read back, or its PNG failed.
class EPreview : public Exception {
 public:
  using Exception::Exception;
};

// Refuses a table whose data does not read back as the width x height px picture it was
// written from.
[[noreturn]] inline void RefuseMisread(int width, int height) {
  throw EPreview("The table does not read back as its " + std::to_string(width) + "x" +
                 std::to_string(height) + " px picture");
}

}  // namespace quillark
