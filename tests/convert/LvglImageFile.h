#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillark::testing {

// An LVGL image's C file read back as a compiler would see it: the descriptor's type, its
// fields by name as written (numbers or LVGL's constants), the bytes of the data array, the
// LV_COLOR_DEPTH and LV_COLOR_16_SWAP that an LVGL 8 file demands (0 and -1 when it demands
// none), and the LVGL 9 release it demands (0 for 9.0).
struct LvglImageFile {
  std::string type;  // "lv_image_dsc_t" or "lv_img_dsc_t"
  std::map<std::string, std::string> fields;
  std::vector<uint8_t> data;
  int colourDepth = 0;
  int colour16Swap = -1;
  int minor = 0;

  // The flags' value, from LVGL 9's names of them (lv_image_dsc.h).
  uint32_t Flags() const {
    const std::string& flags = fields.at("flags");
    uint32_t value = 0;
    if (flags.find("LV_IMAGE_FLAGS_PREMULTIPLIED") != std::string::npos) value |= 0x0001;
    if (flags.find("LV_IMAGE_FLAGS_COMPRESSED") != std::string::npos) value |= 0x0008;
    return value != 0 ? value : Number("flags");
  }

  uint32_t Number(const std::string& field) const {
    const auto found = fields.find(field);
    if (found == fields.end()) throw std::runtime_error("no field ." + field);
    return static_cast<uint32_t>(std::stoul(found->second, nullptr, 0));
  }
};

inline LvglImageFile ReadLvglImageFile(std::string_view text) {
  LvglImageFile file;
  const auto after = [&](std::string_view mark, size_t from = 0) {
    const size_t at = text.find(mark, from);
    if (at == std::string_view::npos) throw std::runtime_error("no \"" + std::string(mark) + "\"");
    return at + mark.size();
  };
  if (!text.starts_with("#if defined(LV_LVGL_H_INCLUDE_SIMPLE)\r\n#include \"lvgl.h\"")) {
    throw std::runtime_error("does not begin with lvgl.h");
  }
  if (const size_t swap = text.find("LV_COLOR_16_SWAP != "); swap != std::string_view::npos) {
    file.colour16Swap = text[swap + 20] - '0';
  }
  if (const size_t depth = text.find("LV_COLOR_DEPTH != "); depth != std::string_view::npos) {
    file.colourDepth = std::stoi(std::string(text.substr(depth + 18, 2)));
  }
  if (const size_t minor = text.find("LVGL_VERSION_MINOR < "); minor != std::string_view::npos) {
    file.minor = text[minor + 21] - '0';
  }
  // The data: every "0x" between the array's brace and its closing.
  size_t at = after("_map[] = {");
  const size_t end = after("};", at);
  while ((at = text.find("0x", at)) < end) {
    file.data.push_back(
        static_cast<uint8_t>(std::stoul(std::string(text.substr(at + 2, 2)), nullptr, 16)));
    at += 4;
  }
  // The descriptor: "const TYPE NAME = {", then ".field = value," lines.
  const size_t descriptor = after("\r\nconst ", end);
  file.type = std::string(text.substr(descriptor, text.find(' ', descriptor) - descriptor));
  for (at = descriptor; (at = text.find('.', at)) != std::string_view::npos;) {
    const size_t equals = text.find(" = ", at);
    const size_t close = text.find_first_of(",\r", equals);
    file.fields[std::string(text.substr(at + 1, equals - at - 1))] =
        std::string(text.substr(equals + 3, close - equals - 3));
    at = close;
  }
  return file;
}

}  // namespace quillark::testing
