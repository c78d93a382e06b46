#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "convert/Convert.h"
#include "tests/support/FormatNamed.h"

namespace quillark::testing {

// The request to convert `picture` into `output` as the array `arrayName` in the registry's
// format of that name, with every option as the command line leaves it.
inline Request RequestFor(std::string picture, std::string output, std::string arrayName,
                          std::string_view format = "rgb565", int lvgl = 0) {
  Request request;
  request.picturePath = std::move(picture);
  request.outputPath = std::move(output);
  request.arrayName = std::move(arrayName);
  request.format = &FormatNamed(format, lvgl);
  return request;
}

}  // namespace quillark::testing
