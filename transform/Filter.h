#pragma once

namespace quillark {

// How a resize weighs the source pixels around each pixel it makes.
enum class Filter {
  Lanczos,   // sinc(x) sinc(x / 3) for |x| < 3: sharp, for photos and drawings
  Box,       // the mean of the source pixels whose centres fall in the pixel
  Bilinear,  // the triangle 1 - |x| for |x| < 1
  Nearest,   // one source pixel copied, for pixel art
};

}  // namespace quillark
