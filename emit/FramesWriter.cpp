#include "emit/FramesWriter.h"

#include <cstddef>
#include <string>

#include "cnames/DerivedNames.h"

namespace quillark {
namespace {

// The values in decimal, sixteen a line after `indent`, each followed by a comma, then the
// array's closing: right after the last value as the tables have it, or on a line of its own.
template <typename Value>
void WriteValues(TextFile& file, std::span<const Value> values, std::string_view indent,
                 bool closingLine) {
  constexpr size_t kPerLine = 16;
  std::string line;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i % kPerLine == 0) line = indent;
    line += std::to_string(values[i]) + ",";
    if (i + 1 == values.size() && !closingLine) line += "};";
    if (i % kPerLine == kPerLine - 1 || i + 1 == values.size()) file.WriteLine(line);
  }
  if (closingLine) file.WriteLine("};");
}

}  // namespace

void WriteTableDelays(TextFile& file, std::string_view arrayName,
                      std::span<const uint16_t> delays) {
  file.Write("const uint16_t ");
  file.Write(DelaysArrayName(arrayName));
  file.WriteLine("[] PROGMEM =  //Delays: how long each frame shows, in milliseconds");
  file.WriteLine("{");
  WriteValues(file, delays, "", false);
}

void WriteLvglFrames(TextFile& file, int version, std::string_view arrayName,
                     std::span<const std::string> frames, std::span<const uint32_t> delays) {
  const std::string type = version == 9 ? "lv_image_dsc_t" : "lv_img_dsc_t";
  const std::string array = "const " + type + " * const " + FramesArrayName(arrayName) + "[]";
  file.WriteLine("extern " + array + ";");
  file.WriteLine(array + " = {");
  for (const std::string& frame : frames)
    file.WriteLine("  &" + frame + ",");
  file.WriteLine("};");
  file.WriteLine();
  // How long each frame shows, in milliseconds.
  const std::string delaysArray = "const uint32_t " + DelaysArrayName(arrayName) + "[]";
  file.WriteLine("extern " + delaysArray + ";");
  file.WriteLine(delaysArray + " = {");
  WriteValues(file, delays, "  ", true);
}

}  // namespace quillark
