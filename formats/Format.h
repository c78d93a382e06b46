#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "emit/DataWriter.h"
#include "emit/HeaderWriter.h"
#include "format/DataSink.h"
#include "format/Dither.h"
#include "format/Encoder.h"
#include "format/GroupLayouts.h"
#include "format/Packer.h"
#include "format/PaletteQuantiser.h"
#include "format/Quantiser.h"
#include "io/TextFile.h"
#include "picture/Colour.h"
#include "picture/Graphic.h"
#include "picture/RowSink.h"
#include "picture/RowSource.h"
#include "preview/ReadBack.h"

namespace quillark {

// What kind of C a format is written as.
enum class Family {
  Rgb565,   // a table of RGB565 words, run-length compressed or plain
  Levels,   // an array of grey levels for a monochrome or greyscale panel
  Indices,  // an array of indices into a palette of RGB565 words, or RGB332 bytes
  Lvgl,     // an LVGL image: its data and its descriptor
  Planes,   // two planes of 1 bit a pixel for three-colour e-paper: black ink and colour ink
};
std::string_view FamilyName(Family family);

// The options whose meaning depends on the format. Each one either changes what a format writes
// (it "takes" it), is accepted and changes nothing there, or is refused with it.
enum class Option {
  Uncompressed,
  Header,
  Extended,
  SwapBytes,
  Dither,
  Threshold,
  Invert,
  Preview,
  Background,
  Mask,
  Palette,
  Compress,
  Depth,
  Binary,
};
inline constexpr Option kFormatOptions[] = {
    Option::Uncompressed, Option::Header,   Option::Extended, Option::SwapBytes,  Option::Dither,
    Option::Threshold,    Option::Invert,   Option::Preview,  Option::Background, Option::Mask,
    Option::Palette,      Option::Compress, Option::Depth,    Option::Binary,
};
// Its long name: "--swap-bytes".
std::string_view OptionName(Option option);

class Options {
 public:
  constexpr Options() = default;
  constexpr Options(std::initializer_list<Option> options) {
    for (const Option option : options)
      bits_ |= Bit(option);
  }
  constexpr bool Has(Option option) const { return (bits_ & Bit(option)) != 0; }
  constexpr Options operator|(Options other) const { return Options(bits_ | other.bits_); }

 private:
  constexpr explicit Options(uint32_t bits) : bits_(bits) {}
  static constexpr uint32_t Bit(Option option) { return 1u << static_cast<int>(option); }
  uint32_t bits_ = 0;
};

// How --compress has an LVGL 9 image's data compressed: none, LVGL's run-length encoding, or
// an LZ4 block.
enum class Compression { None, Rle, Lz4 };

// What the options ask of a conversion, as a format's stages take them.
struct Choices {
  bool compressed = true;
  bool swapBytes = false;
  bool extended = false;  // the RGB565 table's extended header whatever its size
  Dither dither = Dither::None;
  int threshold = 128;           // the 1-bit level formats: a luma of at least this is 1 (0 to 256)
  bool invert = false;           // the level formats: level k becomes the last level minus k; the
                                 // planes: 0 is ink
  uint32_t background = kWhite;  // what formats without alpha composite transparent pixels onto
  // The palette --palette gives (0x00BBGGRR, in its order), which the palette stage takes
  // instead of choosing one; empty when none was given.
  std::vector<uint32_t> palette;
  Compression compression = Compression::None;  // LVGL 9's compressed image
  bool binary = false;  // LVGL's image file, as its file decoder reads it, instead of C
};

// The sizes a format's header can state: sides of 1 to maxSide pixels, at most maxPixels in
// all, and for LVGL 9 rows of at most maxStride bytes (0: no such limit).
struct Limits {
  int maxSide;
  uint32_t maxPixels;
  size_t maxStride;
};

// What a conversion writes, known before the picture's rows are read.
struct Table {
  std::string_view pictureName;  // the picture's file name, without its folder
  std::string_view arrayName;
  std::string_view includeName;  // the header the table's file includes; empty for none
  Extent size;
  Choices choices;
  bool mask = false;  // the mask array follows the data
  // The palette the user gave or the one chosen for the picture; null for formats without one.
  const Palette* palette = nullptr;
  // For an encoder that states the length of what it hands on ahead of it (Encoder::
  // CountsFirst()): the units packed and those the encoder handed on, as a first pass over the
  // rows counted them; zero before that pass.
  struct Counted {
    size_t packed = 0;
    size_t encoded = 0;
  };
  Counted counted = {};
  // The table opens its file: what comes first in a file (the include of its header, LVGL's
  // headers) comes before it. False for the frames of an animation after the first.
  bool opensFile = true;
};

struct Format;

// The stages of a format, chosen once, as libjpeg's master chooses its modules: each makes its
// stage for one conversion. Null where the format has no such stage.
struct Stages {
  // The palette of a format that has one: the one given (Choices::palette), or else one chosen
  // for the picture, reading its rows when it must.
  Palette (*palette)(const Format& format, const Choices& choices, RowSource& picture);
  std::unique_ptr<Quantiser> (*quantiser)(const Format& format, const Table& table);
  std::unique_ptr<Packer> (*packer)(const Format& format, const Table& table);
  std::unique_ptr<Encoder> (*encoder)(const Format& format, const Table& table, DataSink& out);
  // The C text around the data.
  std::unique_ptr<DataWriter> (*writer)(const Format& format, const Table& table, TextFile& file);
  // What the header states once the data array holds `units` units (DataWriter::Units()).
  HeaderFacts (*header)(const Format& format, const Table& table, size_t units);
  // Reads the data back as the firmware reads it, for the preview.
  std::unique_ptr<ReadBack> (*readBack)(const Format& format, const Table& table, RowSink& rows);
};

// One row of the registry (Formats.h): everything the program knows of a kind of output.
struct Format {
  Family family;
  int lvgl;                         // 0 for Quillark's own formats; else the LVGL version, 8 or 9
  std::string_view name;            // as --format names it: "mono"
  std::string_view summary;         // one line: "1 bit a pixel, most significant bit leftmost"
  std::string_view macro;           // the firmware's or LVGL's name for it: "QUILLARK_FORMAT_MONO"
  int id;                           // that macro's value
  Options takes;                    // the options that change what it writes
  Options ignores;                  // the options accepted without effect
  std::span<const Dither> dithers;  // the kinds --dither may name with it
  const Limits& limits;

  // How its data lays pixels out.
  int unitBits;        // 16 for a table of words, 8 for bytes
  int bitsPerPixel;    // in the data's first plane
  int rowsPerGroup;    // 1, or 8 for pages
  PackGroup pack;      // how values of up to 8 bits lie in a group's bytes; null for the others
  int levels;          // the level formats' grey levels: 2, 4, 16 or 256; else 0
  int paletteEntries;  // what its indices can address; 0 for formats without a palette
  bool keepsAlpha;     // its colours are not composited onto the background
  // Its colours are RGB565 words: a grey JPEG comes dithered to 236 levels, as RGB565 takes it,
  // and LVGL 8 checks that its configuration has 16-bit colour.
  bool rgb565Colours;
  // LVGL 9's RGB565 with its bytes exchanged, a format of its own; empty for the others.
  std::string_view swappedMacro;
  int swappedId;

  // The suffixes of the header's macros, in its order, and of the arrays the file defines
  // beside the data's own (its mask aside), each joined to the array's name (DerivedName).
  std::span<const std::string_view> macros;
  std::span<const std::string_view> arrays;
  const Stages& stages;

  // LVGL 8's true colour: the LV_COLOR_DEPTH its pixels are for (1, 8, 16 or 32; --depth), of
  // the rows FindFormat gives for that depth; 0 for the other formats.
  int depth = 0;
  // LVGL 9: the minor release that brought its colour format (argb8565 9.1) and the swapped
  // one; 0 for those of 9.0 and for the other formats.
  int lvglMinor = 0;
  int swappedLvglMinor = 0;

  // Bytes from one row, or one page, to the next.
  size_t Stride(int width) const {
    return (static_cast<size_t>(width) * bitsPerPixel * rowsPerGroup + 7) / 8;
  }
  bool Accepts(Option option) const { return takes.Has(option) || ignores.Has(option); }
  bool TakesDither(Dither dither) const;
  // Its name on --list-formats: "mono", "lvgl9:rgb565".
  std::string ListedName() const;
};

}  // namespace quillark
