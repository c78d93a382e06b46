/*
 * Finds the colours of an index table, either from the palette the file holds or from a count of
 * the picture's colours. For the count, ReadRows pushes each row through a sink that alters it and
 * passes it on to a ColourCensus. ChoosePalette reads that census, so it has to come after the
 * whole pass.
 */
#include "format/PaletteChoice.h"

#include <optional>

#include "format/ColourCensus.h"
#include "picture/Colour.h"
#include "picture/Composite.h"

namespace quillark {
namespace {

// Hands rows on as TransparentAsBlack leaves them.
class TransparentAsBlackRows final : public RowSink {
 public:
  TransparentAsBlackRows(int width, RowSink& out)
      : out_(out), colours_(static_cast<size_t>(width)) {}
  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    out_.TakeRow(
        y, TransparentAsBlack(colours, alpha, static_cast<int>(colours_.size()), colours_.data()),
        alpha);
  }

 private:
  RowSink& out_;
  // Overwritten by each row with alpha, so the colours handed on hold only until the next TakeRow.
  std::vector<uint32_t> colours_;
};

std::optional<Palette> StoredTablePalette(RowSource& picture, int entries, uint32_t background) {
  Palette palette{picture.FilePalette(), true};
  // An empty palette also leads to the census.
  if (palette.colours.empty() || static_cast<int>(palette.colours.size()) > entries)
    return std::nullopt;
  // Entries that become equal at RGB565 both stay, so index i is still the file's entry i. Alpha
  // is forced to 255 because the table is opaque.
  for (uint32_t& colour : palette.colours)
    colour = EntryColour(Composite(colour, colour >> 24, background) | 0xFF000000, kRgb565Depth);
  return palette;
}

}  // namespace

Palette TablePalette(RowSource& picture, int entries, uint32_t background) {
  if (std::optional<Palette> stored = StoredTablePalette(picture, entries, background))
    return *stored;
  const int width = picture.Size().width;
  ColourCensus census(width, kRgb565Depth, false);
  CompositedRows composited(width, background, census);
  picture.ReadRows(composited);
  return ChoosePalette(census, entries);
}

Palette LvglPalette(RowSource& picture, int entries) {
  // Index i is the file's entry i. Its wholly transparent entries become the one transparent
  // colour the pixels are taken to.
  std::vector<uint32_t> stored = picture.FilePalette();
  if (!stored.empty() && stored.size() <= static_cast<size_t>(entries)) {
    for (uint32_t& entry : stored)
      if (entry >> 24 == 0) entry = kBlack;
    return {stored, true};
  }
  const int width = picture.Size().width;
  ColourCensus census(width, kRgba8888Depth, true);
  TransparentAsBlackRows cleared(width, census);
  picture.ReadRows(cleared);
  return ChoosePalette(census, entries);
}

const uint32_t* TransparentAsBlack(const uint32_t* colours, const uint8_t* alpha, int width,
                                   uint32_t* cleared) {
  // Without alpha nothing is copied and `cleared` stays untouched.
  if (alpha == nullptr) return colours;
  for (int x = 0; x < width; ++x)
    cleared[x] = alpha[x] == 0 ? kBlack : colours[x];
  return cleared;
}

}  // namespace quillark
