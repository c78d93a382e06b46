#pragma once

namespace quillark {

// Quarter turns clockwise.
enum class Rotation { None, Clockwise90, Clockwise180, Clockwise270 };
enum class Flip { None, Horizontal, Vertical };

// Where each pixel of a turned and mirrored picture comes from. Pixel (x, y) of the result,
// of width W and height H, is found by mirroring first: u = W - 1 - x when mirroring
// horizontally, else x; v = H - 1 - y when mirroring vertically, else y; then it is pixel
// (v, u) of the source when transposed (the result's width the source's height), else (u, v).
struct Orientation {
  bool transposed = false;
  bool mirroredHorizontally = false;
  bool mirroredVertically = false;

  bool IsIdentity() const { return !transposed && !mirroredHorizontally && !mirroredVertically; }
  // Every row of the result is one row of the source, so the rows can stream.
  bool KeepsRows() const { return !transposed && !mirroredVertically; }
};

// The picture turned clockwise by `rotation`, then flipped as `flip` says (a horizontal flip
// mirrors left and right).
Orientation OrientationOf(Rotation rotation, Flip flip);

}  // namespace quillark
