#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/Formats.h"

namespace quillark::testing {

// The registry's format of that name among Quillark's own (lvgl 0) or that LVGL version's;
// a name the registry lacks fails the test that asks for it.
inline const Format& FormatNamed(std::string_view name, int lvgl = 0) {
  const Format* format = FindFormat(lvgl, name);
  if (format == nullptr) throw std::invalid_argument("no format " + std::string(name));
  return *format;
}

// The registry's formats of one family, in its order.
inline std::vector<const Format*> FormatsOf(Family family) {
  std::vector<const Format*> formats;
  for (const Format* format : Formats())
    if (format->family == family) formats.push_back(format);
  return formats;
}

}  // namespace quillark::testing
