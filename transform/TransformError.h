#pragma once

#include <stdexcept>
#include <string>

#include "io/Exception.h"
#include "picture/Graphic.h"

namespace quillark {

// A transform that this picture cannot take (a crop reaching outside it, a size past what a
// side can count); the message names the picture's size.
class ETransformRefused : public Exception {
 public:
  using Exception::Exception;
};

// An option's value that says no transform: the message names the option and the value, as a
// command line's usage errors do.
class ETransformUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "WxH px", as the messages name a size.
inline std::string SizeText(Extent size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height) + " px";
}

}  // namespace quillark
