/*
 * Joins the tables of the format families into one list, finds a format in it by LVGL version,
 * name and depth, and refuses picture sizes that a format cannot hold. The list is built on the
 * first call and holds pointers into the families' own tables, so a format found is the row itself
 * and not a copy. A lookup that names a depth goes on to a second table, of LVGL 8's other depths,
 * which the list leaves out. The size check needs the chosen row and the picture's extent alone,
 * no pixels.
 */
#include "formats/Formats.h"

#include <algorithm>
#include <string>
#include <vector>

#include "formats/Families.h"
#include "io/Exception.h"

namespace quillark {

// The last case breaks to the return below the switch: without a default a compiler can warn of an
// enumerator that has no case, and each path still returns a name.
std::string_view FamilyName(Family family) {
  switch (family) {
    case Family::Rgb565:
      return "rgb565";
    case Family::Levels:
      return "levels";
    case Family::Indices:
      return "indices";
    case Family::Planes:
      return "planes";
    case Family::Lvgl:
      break;
  }
  return "lvgl";
}

// Built like FamilyName, so an option without a case of its own would come back as --binary.
std::string_view OptionName(Option option) {
  switch (option) {
    case Option::Uncompressed:
      return "--uncompressed";
    case Option::Header:
      return "--header";
    case Option::Extended:
      return "--extended";
    case Option::SwapBytes:
      return "--swap-bytes";
    case Option::Dither:
      return "--dither";
    case Option::Threshold:
      return "--threshold";
    case Option::Invert:
      return "--invert";
    case Option::Preview:
      return "--preview";
    case Option::Background:
      return "--background";
    case Option::Mask:
      return "--mask";
    case Option::Palette:
      return "--palette";
    case Option::Compress:
      return "--compress";
    case Option::Depth:
      return "--depth";
    case Option::Binary:
      break;
  }
  return "--binary";
}

// Looks at the dithers list and not at takes: grey8 ignores --dither, yet answers true here for
// the kinds its row lists.
bool Format::TakesDither(Dither dither) const {
  return dither == Dither::None || std::ranges::find(dithers, dither) != dithers.end();
}

// The prefix keeps equal names apart: LVGL 9's rgb565 is listed as "lvgl9:rgb565", Quillark's own
// as plain "rgb565".
std::string Format::ListedName() const {
  return lvgl == 0 ? std::string(name) : "lvgl" + std::to_string(lvgl) + ":" + std::string(name);
}

std::span<const Format* const> Formats() {
  static const std::vector<const Format*> formats = [] {
    std::vector<const Format*> all;
    // Lvgl8DepthFormats() stays out, or true_color would stand in the list four times, once for
    // each depth.
    for (const std::span<const Format> family : {Rgb565Formats(), LevelFormats(), IndexFormats(),
                                                 PlaneFormats(), Lvgl9Formats(), Lvgl8Formats()}) {
      for (const Format& format : family)
        all.push_back(&format);
    }
    return all;
  }();
  return formats;
}

// Depth 0 matches a row of whatever depth. For LVGL 8's true_color it gives the 16-bit row; with
// depth 32 that row fails the test and the second loop finds the 32-bit one; with depth 24 neither
// loop does, and the result is null.
const Format* FindFormat(int lvgl, std::string_view name, int depth) {
  for (const Format* format : Formats()) {
    if (format->lvgl == lvgl && format->name == name && (depth == 0 || format->depth == depth))
      return format;
  }
  // The depth table repeats three names that the list has already, so without a depth there is
  // nothing more to find in it.
  if (depth == 0) return nullptr;
  for (const Format& format : Lvgl8DepthFormats()) {
    if (format.lvgl == lvgl && format.name == name && format.depth == depth) return &format;
  }
  return nullptr;
}

// The result of the lookup is dereferenced as it is, so lvgl must be a version whose table holds
// the name asked for.
const Format& DefaultFormat(int lvgl) {
  return *FindFormat(lvgl, lvgl == 8 ? "true_color" : "rgb565");
}

void CheckSize(const Format& format, Extent size) {
  const Limits& limits = format.limits;
  const std::string picture = "Cannot convert a picture of " + std::to_string(size.width) + "x" +
                              std::to_string(size.height) + " px";
  // Tested first: the casts and the product below, and the stride further down, then work on
  // positive, bounded sides.
  const bool sides = size.width >= 1 && size.height >= 1 && size.width <= limits.maxSide &&
                     size.height <= limits.maxSide;
  // The product is taken in 64 bits: 65536 x 65536 is 2^32, which 32 bits would wrap to 0 and let
  // pass.
  const bool pixels =
      sides && uint64_t{static_cast<uint32_t>(size.width)} * static_cast<uint32_t>(size.height) <=
                   limits.maxPixels;
  if (format.lvgl == 0) {
    if (pixels) return;
    throw EConversionRefused(picture + ": a table holds 1 to " + std::to_string(limits.maxSide) +
                             " pixels in each direction and " + std::to_string(limits.maxPixels) +
                             " pixels in all");
  }
  const std::string image = " to an LVGL " + std::to_string(format.lvgl) + " image";
  if (!sides) {
    throw EConversionRefused(picture + image + ": its header holds 1 to " +
                             std::to_string(limits.maxSide) + " pixels in each direction");
  }
  if (!pixels) {
    throw EConversionRefused(picture + image + ": Quillark writes images of at most " +
                             std::to_string(limits.maxPixels) + " pixels");
  }
  // A maxStride of 0 means that the format sets no such limit. The message names the macro and not
  // just the version, because the bytes in a row depend on the format: a width that fits at 16
  // bits a pixel may not fit at 32.
  if (limits.maxStride != 0 && format.Stride(size.width) > limits.maxStride) {
    throw EConversionRefused(picture + " to " + std::string(format.macro) + ": its rows of " +
                             std::to_string(format.Stride(size.width)) + " bytes exceed the " +
                             std::to_string(limits.maxStride) + " that LVGL 9's header holds");
  }
}

}  // namespace quillark
