#include "emit/LvglWriter.h"

#include <string>

namespace quillark {
namespace {

constexpr int kBytesPerLine = 16;

void WriteIncludes(TextFile& file) {
  file.WriteLine("#if defined(LV_LVGL_H_INCLUDE_SIMPLE)");
  file.WriteLine("#include \"lvgl.h\"");
  file.WriteLine("#else");
  file.WriteLine("#include \"lvgl/lvgl.h\"");
  file.WriteLine("#endif");
  file.WriteLine();
}

// LVGL 8 keeps the byte order of its colours in its configuration, not in the image.
void WriteConfigurationCheck(TextFile& file, const LvglImage& image) {
  const std::string swap = image.swapBytes ? "1" : "0";
  file.WriteLine(
      "#if defined(LV_COLOR_DEPTH) && (LV_COLOR_DEPTH != 16 || LV_COLOR_16_SWAP != " + swap + ")");
  file.WriteLine("#error \"" + std::string(image.arrayName) +
                 " holds 16-bit colours for LV_COLOR_DEPTH 16 and LV_COLOR_16_SWAP " + swap + "\"");
  file.WriteLine("#endif");
  file.WriteLine();
}

void WriteAttributeDefaults(TextFile& file) {
  for (const char* attribute : {"LV_ATTRIBUTE_MEM_ALIGN", "LV_ATTRIBUTE_LARGE_CONST"}) {
    file.WriteLine(std::string("#ifndef ") + attribute);
    file.WriteLine(std::string("#define ") + attribute);
    file.WriteLine("#endif");
  }
  file.WriteLine();
}

void WriteData(TextFile& file, std::string_view arrayName, std::span<const uint8_t> data) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  file.WriteLine("static const LV_ATTRIBUTE_MEM_ALIGN LV_ATTRIBUTE_LARGE_CONST uint8_t " +
                 std::string(arrayName) + "_map[] = {");
  std::string line;
  for (size_t i = 0; i < data.size(); ++i) {
    line += i % kBytesPerLine == 0 ? "  0x" : "0x";
    line += kDigits[data[i] >> 4];
    line += kDigits[data[i] & 0xF];
    line += ',';
    if (i % kBytesPerLine == kBytesPerLine - 1 || i + 1 == data.size()) {
      file.WriteLine(line);
      line.clear();
    }
  }
  file.WriteLine("};");
  file.WriteLine();
}

std::string Field(std::string_view name, const std::string& value) {
  return "    ." + std::string(name) + " = " + value + ",";
}

std::string Constant(const LvglImage& image) {
  const LvglFormat& format = image.format;
  return std::string(image.swapBytes && !format.swappedConstant.empty() ? format.swappedConstant
                                                                        : format.constant);
}

// The header's fields in the order LVGL declares them on a little-endian target, which C++
// asks of designated initialisers.
void WriteDescriptor(TextFile& file, const LvglImage& image) {
  const std::string name(image.arrayName);
  const bool nine = image.format.version == 9;
  const std::string type = nine ? "lv_image_dsc_t" : "lv_img_dsc_t";
  // LVGL 9's minor versions add reserved pointers after the data, to be left zero; C++ would
  // warn of every member not named.
  if (nine) {
    file.WriteLine("#if defined(__cplusplus) && defined(__GNUC__)");
    file.WriteLine("#pragma GCC diagnostic push");
    file.WriteLine("#pragma GCC diagnostic ignored \"-Wmissing-field-initializers\"");
    file.WriteLine("#endif");
  }
  // A C++ const object has internal linkage unless it was declared extern.
  file.WriteLine("extern const " + type + " " + name + ";");
  file.WriteLine("const " + type + " " + name + " = {");
  file.WriteLine("  .header = {");
  if (nine) {
    file.WriteLine(Field("magic", "LV_IMAGE_HEADER_MAGIC"));
    file.WriteLine(Field("cf", Constant(image)));
    file.WriteLine(Field("flags", "0"));
    file.WriteLine(Field("w", std::to_string(image.width)));
    file.WriteLine(Field("h", std::to_string(image.height)));
    file.WriteLine(Field("stride", std::to_string(image.format.Stride(image.width))));
    file.WriteLine(Field("reserved_2", "0"));
  } else {
    file.WriteLine(Field("cf", Constant(image)));
    file.WriteLine(Field("always_zero", "0"));
    file.WriteLine(Field("reserved", "0"));
    file.WriteLine(Field("w", std::to_string(image.width)));
    file.WriteLine(Field("h", std::to_string(image.height)));
  }
  file.WriteLine("  },");
  file.WriteLine("  .data_size = " + std::to_string(image.data.size()) + ",");
  file.WriteLine("  .data = " + name + "_map,");
  file.WriteLine("};");
  if (nine) {
    file.WriteLine("#if defined(__cplusplus) && defined(__GNUC__)");
    file.WriteLine("#pragma GCC diagnostic pop");
    file.WriteLine("#endif");
  }
}

}  // namespace

void WriteLvglImage(TextFile& file, const LvglImage& image) {
  WriteIncludes(file);
  if (image.format.version == 8 && image.format.SixteenBitColour()) {
    WriteConfigurationCheck(file, image);
  }
  WriteAttributeDefaults(file);
  WriteData(file, image.arrayName, image.data);
  WriteDescriptor(file, image);
}

}  // namespace quillark
