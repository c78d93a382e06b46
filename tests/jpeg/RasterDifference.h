/*
 * Compares a decoded raster with the same corner of a larger or equal reference and describes the
 * differences in words, so that a test expecting "" prints them when it fails.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "picture/Raster.h"

namespace quillark::testing {

// How `decoded` differs from the top-left corner of `expected` by more than `tolerance` in
// any channel; empty when it does not.
inline std::string RasterDifference(const Raster& decoded, const Raster& expected,
                                    int tolerance = 0) {
  // Returns before the loop, which would otherwise read past the reference's rows or columns.
  if (decoded.width > expected.width || decoded.height > expected.height) {
    return "decoded " + std::to_string(decoded.width) + "x" + std::to_string(decoded.height) +
           " is larger than expected " + std::to_string(expected.width) + "x" +
           std::to_string(expected.height);
  }
  int differing = 0;
  int largest = 0;
  std::ostringstream first;
  for (int y = 0; y < decoded.height; ++y) {
    for (int x = 0; x < decoded.width; ++x) {
      // Each raster is indexed by its own width, as the reference may have longer rows.
      const uint32_t got = decoded.colours[static_cast<size_t>(y) * decoded.width + x];
      const uint32_t want = expected.colours[static_cast<size_t>(y) * expected.width + x];
      int difference = 0;
      // Takes the largest difference of the three low bytes; the top byte is ignored. 0x102030
      // against 0x102233 gives 3, which a tolerance of 2 counts and 3 lets pass.
      for (int shift : {0, 8, 16}) {
        difference =
            std::max(difference, std::abs(int(got >> shift & 255) - int(want >> shift & 255)));
      }
      if (difference <= tolerance) continue;
      if (differing++ == 0) {
        first << "first at (" << x << ", " << y << "): " << std::hex << got << " instead of "
              << want;
      }
      largest = std::max(largest, difference);
    }
  }
  if (differing == 0) return "";
  return std::to_string(differing) + " pixels differ, by up to " + std::to_string(largest) + "; " +
         first.str();
}

}  // namespace quillark::testing
