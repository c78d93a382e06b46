// Runs one transform stage over a 4096 x 4096 picture whose rows cost nothing to hold
// (RepeatedRows.h), twice, discarding the rows, so that the program's peak memory is the
// stage's: transform-stage STAGE, STAGE one of those listed in kStages ("read" for none).
#include <cstdio>
#include <cstring>
#include <memory>

#include "bench/RepeatedRows.h"
#include "transform/Crop.h"
#include "transform/Fit.h"
#include "transform/Reorient.h"
#include "transform/Trim.h"

namespace quillark::bench {
namespace {

// Held whole, the colours alone would take 4096 * 4096 * 4 bytes, or 64 MiB, against 256 KiB for
// the 16 rows that the source repeats, so a stage that keeps the picture stands out in the peak.
constexpr Extent kPicture{4096, 4096};

std::unique_ptr<RowSource> Picture(bool withAlpha = false) {
  return std::make_unique<RepeatedRows>(kPicture, withAlpha);
}

std::unique_ptr<RowSource> Reoriented(Rotation rotation, Flip flip) {
  return std::make_unique<Reorient>(Picture(true), OrientationOf(rotation, flip));
}

struct Stage {
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing; a stage's sizes and
  // filter are written in its body.
  std::unique_ptr<RowSource> (*make)();
};

constexpr Stage kStages[] = {
    {"read", [] { return Picture(); }},
    {"resize-128x64",
     [] {
       return Fitted(Picture(), {128, 64}, Fit::Fill, Filter::Lanczos);
     }},
    {"resize-320x240",
     [] {
       return Fitted(Picture(), {320, 240}, Fit::Fill, Filter::Lanczos);
     }},
    {"resize-320x240-alpha",
     [] {
       return Fitted(Picture(true), {320, 240}, Fit::Fill, Filter::Lanczos);
     }},
    {"contain-320x240",
     [] {
       return Fitted(Picture(), {320, 240}, Fit::Contain, Filter::Lanczos);
     }},
    {"enlarge-8192x8192",
     [] {
       return Fitted(Picture(), {8192, 8192}, Fit::Fill, Filter::Lanczos);
     }},
    {"crop-320x240",
     []() -> std::unique_ptr<RowSource> {
       // The return type is spelled out because make_unique gives a pointer to Crop here, and a
       // lambda returning that would not convert to the table's function pointer.
       return std::make_unique<Crop>(Picture(), Rectangle{0, 0, 320, 240});
     }},
    {"trim", [] { return Trimmed(Picture()); }},
    {"flip-horizontal", [] { return Reoriented(Rotation::None, Flip::Horizontal); }},
    {"flip-vertical", [] { return Reoriented(Rotation::None, Flip::Vertical); }},
    {"rotate-90", [] { return Reoriented(Rotation::Clockwise90, Flip::None); }},
    {"rotate-270-flip-vertical", [] { return Reoriented(Rotation::Clockwise270, Flip::Vertical); }},
};

}  // namespace
}  // namespace quillark::bench

int main(int argc, char** argv) {
  using namespace quillark::bench;
  for (const Stage& stage : kStages) {
    // A wrong number of arguments skips every stage and so ends at the usage message, just as an
    // unknown name does.
    if (argc != 2 || std::strcmp(argv[1], stage.name) != 0) continue;
    // Only the chosen stage is ever built, so the others add nothing to the peak.
    std::unique_ptr<quillark::RowSource> picture = stage.make();
    DiscardedRows rows;
    picture->ReadRows(rows);
    // The second pass uses the same object, so whatever the stage kept from the first is still
    // held and counts towards the peak.
    picture->ReadRows(rows);
    std::printf("%llu\n", static_cast<unsigned long long>(rows.Checksum()));
    return 0;
  }
  std::fprintf(stderr, "usage: transform-stage STAGE, one of:");
  for (const Stage& stage : kStages)
    std::fprintf(stderr, " %s", stage.name);
  std::fprintf(stderr, "\n");
  return 2;
}
