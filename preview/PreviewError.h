#pragma once

#include "io/Exception.h"

namespace quillark {

// A preview that could not be made: its table does not read back, or its PNG failed.
class EPreview : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace quillark
