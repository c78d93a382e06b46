/*
 * Refuses a picture size outside the table's limits with an exception that names the limit passed.
 * The sides are tested before the pixel count.
 */
#include "table/TableLimits.h"

#include <string>

#include "table/ConversionRefused.h"

namespace quillark {

void CheckTableSize(int width, int height) {
  std::string limit;
  if (width < 1 || height < 1 || width > kMaxTableSide || height > kMaxTableSide) {
    limit = "a table holds 1 to " + std::to_string(kMaxTableSide) + " pixels in each direction";
  } else if (int64_t{width} * height > kMaxTablePixels) {
    // 5000x4000 passes the test of the sides, but its 20,000,000 pixels exceed 16,777,216.
    limit = "a table holds at most " + std::to_string(kMaxTablePixels) + " pixels in all";
  } else {
    return;
  }
  throw EConversionRefused("Cannot convert a picture of " + std::to_string(width) + "x" +
                           std::to_string(height) + " px: " + limit);
}

}  // namespace quillark
