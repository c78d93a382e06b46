#pragma once

#include "io/Exception.h"

namespace quillark {

// A picture that no table can describe, an array name that does not compile, or an output
// that would overwrite its own picture or another file of the conversion.
class EConversionRefused : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace quillark
