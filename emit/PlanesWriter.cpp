/*
 * Splits one stream of bytes between two arrays. Take fills the black one up to planeBytes_, then
 * StartColourPlane closes it and opens the other; colour_ being set marks that switch, which
 * happens once.
 */
#include "emit/PlanesWriter.h"

#include <algorithm>
#include <utility>

#include "cnames/ArrayName.h"
#include "emit/MaskWriter.h"

namespace quillark {

PlanesWriter::PlanesWriter(TextFile& file, std::string_view arrayName, size_t planeBytes,
                           std::string_view blackComment, std::string colourComment)
    : file_(file),
      arrayName_(arrayName),
      planeBytes_(planeBytes),
      blackName_(DerivedName(arrayName, "black")),
      colourName_(DerivedName(arrayName, "colour")),
      colourComment_(std::move(colourComment)),
      black_(file, blackName_, blackComment) {}

void PlanesWriter::StartColourPlane() {
  black_.Close(nullptr);
  file_.WriteLine();
  colour_.emplace(file_, colourName_, colourComment_);
}

void PlanesWriter::Take(const DataUnit* bytes, size_t count) {
  if (!colour_) {
    // With planeBytes_ at 100 and 90 units held, a call with 25 bytes gives 10 to black and 15 to
    // colour.
    const size_t black = std::min(count, planeBytes_ - black_.Units());
    black_.Take(bytes, black);
    bytes += black;
    count -= black;
    if (count == 0) return;
    StartColourPlane();
  }
  colour_->Take(bytes, count);
}

void PlanesWriter::Close(const std::vector<uint8_t>* mask) {
  // Data that ends at or before the black plane's last byte has not opened the colour array, so it
  // is declared here, with no data.
  if (!colour_) StartColourPlane();
  colour_->Close(nullptr);
  if (mask != nullptr) WriteMask(file_, arrayName_, *mask);
}

}  // namespace quillark
