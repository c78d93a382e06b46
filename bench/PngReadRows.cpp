// Reads a PNG file through the PNG reader's rows with the whole picture as its area, as a
// conversion does, and throws the rows away: the reader's share of a conversion, to set
// beside libspng's decoding alone and the whole command.
//   png-read-rows PICTURE
#include <cstdio>
#include <limits>

#include "bench/DiscardedRows.h"
#include "io/Exception.h"
#include "png/PngImage.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: png-read-rows PICTURE\n");
    return 2;
  }
  constexpr int kAny = std::numeric_limits<int>::max();
  quillark::TPngImage picture({kAny, kAny});
  quillark::bench::DiscardedRows rows;
  try {
    picture.LoadFromFile(argv[1]);
    picture.ReadRows(rows);
  } catch (const quillark::Exception& error) {
    std::fprintf(stderr, "png-read-rows: %s\n", error.Message().c_str());
    return 1;
  }
  return rows.Sum() == 1 ? 3 : 0;
}
