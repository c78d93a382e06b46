/*
 * Writes an LVGL image as C source: the includes and configuration checks, a static byte array,
 * then the descriptor that points to it. The constructor leaves the array's brace open for the
 * data, and Close ends the array and only then writes the descriptor, whose size field needs the
 * final count. The image's version picks between LVGL 9's descriptor type and fields and LVGL 8's.
 */
#include "emit/LvglWriter.h"

#include "cnames/ArrayName.h"

namespace quillark {
namespace {

std::string Field(std::string_view name, const std::string& value) {
  return "    ." + std::string(name) + " = " + value + ",";
}

// The flags by the names lv_image_dsc.h gives them.
std::string FlagNames(const LvglImage& image) {
  // Both flags have to be tested together first, or an image with the two set would get the name
  // of one alone.
  if (image.premultiplied && image.compressed)
    return "LV_IMAGE_FLAGS_PREMULTIPLIED | LV_IMAGE_FLAGS_COMPRESSED";
  if (image.premultiplied) return "LV_IMAGE_FLAGS_PREMULTIPLIED";
  if (image.compressed) return "LV_IMAGE_FLAGS_COMPRESSED";
  return "0";
}

}  // namespace

LvglWriter::LvglWriter(TextFile& file, const LvglImage& image)
    : file_(file), image_(image), name_(image.arrayName), data_(file, kIndentedByteLines) {
  // In a file of several images the later ones rely on the includes and attribute defaults that
  // the first one wrote.
  if (image.opensFile) WriteOpening();
  file_.WriteLine("static const LV_ATTRIBUTE_MEM_ALIGN LV_ATTRIBUTE_LARGE_CONST uint8_t " +
                  DerivedName(name_, "map") + "[] = {");
}

void LvglWriter::WriteOpening() {
  file_.WriteLine("#if defined(LV_LVGL_H_INCLUDE_SIMPLE)");
  file_.WriteLine("#include \"lvgl.h\"");
  file_.WriteLine("#else");
  file_.WriteLine("#include \"lvgl/lvgl.h\"");
  file_.WriteLine("#endif");
  file_.WriteLine();
  // LVGL 8 keeps the depth and byte order of its colours in its configuration, not in the
  // image.
  if (image_.colourDepth == 16) {
    // With sixteenBitSwap set the condition ends in LV_COLOR_16_SWAP != 1, so a build configured
    // for depth 16 and swap 0 stops at the #error instead of reading each pixel's bytes in the
    // wrong order.
    const std::string swap = image_.sixteenBitSwap ? "1" : "0";
    file_.WriteLine("#if defined(LV_COLOR_DEPTH) && (LV_COLOR_DEPTH != 16 || LV_COLOR_16_SWAP != " +
                    swap + ")");
    file_.WriteLine("#error \"" + name_ +
                    " holds 16-bit colours for LV_COLOR_DEPTH 16 and LV_COLOR_16_SWAP " + swap +
                    "\"");
    file_.WriteLine("#endif");
    file_.WriteLine();
  } else if (image_.colourDepth != 0) {
    const std::string depth = std::to_string(image_.colourDepth);
    file_.WriteLine("#if defined(LV_COLOR_DEPTH) && LV_COLOR_DEPTH != " + depth);
    file_.WriteLine("#error \"" + name_ + " holds " + depth + "-bit colours for LV_COLOR_DEPTH " +
                    depth + "\"");
    file_.WriteLine("#endif");
    file_.WriteLine();
  }
  // With minor 2 the check stops a build against LVGL 8 or 9.1 and lets 9.2 pass. Where the
  // version macros are not defined it does nothing.
  if (image_.minor != 0) {
    const std::string minor = std::to_string(image_.minor);
    file_.WriteLine(
        "#if defined(LVGL_VERSION_MAJOR) && defined(LVGL_VERSION_MINOR) && (LVGL_VERSION_MAJOR < 9 "
        "|| (LVGL_VERSION_MAJOR == 9 && LVGL_VERSION_MINOR < " +
        minor + "))");
    file_.WriteLine("#error \"" + name_ + " needs LVGL 9." + minor + " or later for " +
                    std::string(image_.constant) + "\"");
    file_.WriteLine("#endif");
    file_.WriteLine();
  }
  // These come after LVGL's include so that its own definitions win; the empty defaults let the
  // array's declaration compile where there are none.
  for (const char* attribute : {"LV_ATTRIBUTE_MEM_ALIGN", "LV_ATTRIBUTE_LARGE_CONST"}) {
    file_.WriteLine(std::string("#ifndef ") + attribute);
    file_.WriteLine(std::string("#define ") + attribute);
    file_.WriteLine("#endif");
  }
  file_.WriteLine();
}

void LvglWriter::Close(const std::vector<uint8_t>*) {
  // The array's closing has to be written before the descriptor, which would otherwise land inside
  // the array's braces.
  data_.Close();
  file_.WriteLine();
  WriteDescriptor();
}

// The header's fields in the order LVGL declares them on a little-endian target, which C++
// asks of designated initialisers.
void LvglWriter::WriteDescriptor() {
  const bool nine = image_.version == 9;
  const std::string type = nine ? "lv_image_dsc_t" : "lv_img_dsc_t";
  // LVGL 9's minor versions add reserved pointers after the data, to be left zero; C++ would
  // warn of every member not named.
  if (nine) {
    // This push pairs with the pop after the descriptor, under the same condition, so the warning
    // is off for the descriptor alone.
    file_.WriteLine("#if defined(__cplusplus) && defined(__GNUC__)");
    file_.WriteLine("#pragma GCC diagnostic push");
    file_.WriteLine("#pragma GCC diagnostic ignored \"-Wmissing-field-initializers\"");
    file_.WriteLine("#endif");
  }
  // A C++ const object has internal linkage unless it was declared extern.
  file_.WriteLine("extern const " + type + " " + name_ + ";");
  file_.WriteLine("const " + type + " " + name_ + " = {");
  file_.WriteLine("  .header = {");
  const std::string constant(image_.constant);
  if (nine) {
    file_.WriteLine(Field("magic", "LV_IMAGE_HEADER_MAGIC"));
    file_.WriteLine(Field("cf", constant));
    file_.WriteLine(Field("flags", FlagNames(image_)));
    file_.WriteLine(Field("w", std::to_string(image_.width)));
    file_.WriteLine(Field("h", std::to_string(image_.height)));
    file_.WriteLine(Field("stride", std::to_string(image_.stride)));
    file_.WriteLine(Field("reserved_2", "0"));
  } else {
    // LVGL 8's header states no magic, flags or stride; the three fields before the width fill the
    // word's lowest ten bits, 5 + 3 + 2.
    file_.WriteLine(Field("cf", constant));
    file_.WriteLine(Field("always_zero", "0"));
    file_.WriteLine(Field("reserved", "0"));
    file_.WriteLine(Field("w", std::to_string(image_.width)));
    file_.WriteLine(Field("h", std::to_string(image_.height)));
  }
  file_.WriteLine("  },");
  // The values are written as bytes, two digits each, so their count is the size in bytes.
  file_.WriteLine("  .data_size = " + std::to_string(data_.Count()) + ",");
  file_.WriteLine("  .data = " + DerivedName(name_, "map") + ",");
  file_.WriteLine("};");
  if (nine) {
    file_.WriteLine("#if defined(__cplusplus) && defined(__GNUC__)");
    file_.WriteLine("#pragma GCC diagnostic pop");
    file_.WriteLine("#endif");
  }
}

}  // namespace quillark
