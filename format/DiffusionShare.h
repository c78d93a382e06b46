#pragma once

namespace quillark {

// error * sixteenths / 16, rounded to the nearest integer, halves away from zero: the share of
// a Floyd-Steinberg error that one neighbour takes.
constexpr int DiffusionShare(int error, int sixteenths) {
  const int scaled = error * sixteenths;
  return scaled >= 0 ? (scaled + 8) / 16 : -((-scaled + 8) / 16);
}

}  // namespace quillark
