#pragma once

#include <cstdint>
#include <string_view>

#include "transform/Filter.h"
#include "transform/Fit.h"
#include "transform/Orientation.h"
#include "transform/Rectangle.h"

namespace quillark {

// The values of the options that ask for transforms, understood. Each refuses a value it does
// not take with ETransformUsage: "invalid argument 'VALUE' for '--OPTION' (what it takes)".
// Numbers are decimal digits alone.

// --crop X,Y,WxH: the rectangle whose top-left pixel is (X, Y), W and H at least 1.
Rectangle ParseCrop(std::string_view value);
// --rotate 90|180|270, clockwise.
Rotation ParseRotation(std::string_view value);
// --flip horizontal|vertical, or any beginning of either ("h", "vert").
Flip ParseFlip(std::string_view value);

// The largest picture that a conversion can write.
struct SizeLimits {
  int side = 0;
  int64_t pixels = 0;
};
// --resize WxH, Wx or xH: each side given 1 to limits.side, both together at most
// limits.pixels; the side left out is 0.
ResizeRequest ParseResize(std::string_view value, SizeLimits limits);
// --fit contain|cover|fill.
Fit ParseFit(std::string_view value);
// --filter lanczos|box|bilinear|nearest.
Filter ParseFilter(std::string_view value);

}  // namespace quillark
