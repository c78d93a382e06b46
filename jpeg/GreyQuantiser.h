#pragma once

#include <cstdint>
#include <vector>

namespace quillark::jpeg {

// The decoder's one-pass quantiser for a grey picture: 236 levels, level j being
// (j * 255 + 117) / 235, with Floyd-Steinberg error diffusion over serpentine rows, the
// first row left to right.
class GreyQuantiser {
 public:
  explicit GreyQuantiser(int width);

  // The levels chosen for the next row's samples.
  void Quantise(const uint8_t* samples, uint8_t* levels);

 private:
  int width_;
  bool rightToLeft_ = false;
  // The errors carried to the next row, in 1/16 units, with a spare entry at either end.
  std::vector<int> errors_;
};

}  // namespace quillark::jpeg
