// Reads every frame of a GIF file through the GIF reader's rows, composited on the whole
// screen, as a conversion of all its frames does, and throws the rows away: the reader's share
// of such a conversion, to set beside ImageMagick coalescing the same file.
//   gif-frame-rows PICTURE
#include <cstdio>
#include <limits>

#include "bench/DiscardedRows.h"
#include "gif/GifImage.h"
#include "io/Exception.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gif-frame-rows PICTURE\n");
    return 2;
  }
  constexpr int kAny = std::numeric_limits<int>::max();
  quillark::TGifImage picture({kAny, kAny});
  quillark::bench::DiscardedRows rows;
  try {
    picture.LoadFromFile(argv[1]);
    for (int frame = 0; frame < picture.FrameCount(); ++frame)
      picture.ReadFrameRows(frame, rows);
  } catch (const quillark::Exception& error) {
    std::fprintf(stderr, "gif-frame-rows: %s\n", error.Message().c_str());
    return 1;
  }
  return rows.Sum() == 1 ? 3 : 0;
}
