#pragma once

#include <string_view>

namespace quillark {

// A few words on what a JPEG error's number (EJPEG::Code()) says about the file: "arithmetic
// coding is not supported" for #1. Empty for the numbers of the decoder's own faults, which no
// file should cause.
std::string_view JpegErrorMeaning(int code);

}  // namespace quillark
