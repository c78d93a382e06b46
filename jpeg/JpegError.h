#pragma once

#include <string>

#include "io/Exception.h"

namespace quillark {

// The JPEG decoder stopped; Code() is its message number.
class EJPEG : public Exception {
 public:
  explicit EJPEG(int code) : Exception("JPEG error #" + std::to_string(code)), code_(code) {}
  int Code() const { return code_; }

 private:
  int code_;
};

}  // namespace quillark
