#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillark::testing {

// The values of the array that a C file's text declares by `declaration` ("const uint8_t
// pic[] PROGMEM ="): every "0x" number from the brace on the line after it to its "};".
// Throws std::runtime_error when the text holds no such array.
inline std::vector<uint32_t> ArrayValues(std::string_view text, std::string_view declaration) {
  const size_t declared = text.find(declaration);
  if (declared == std::string_view::npos)
    throw std::runtime_error("no \"" + std::string(declaration) + "\"");
  const size_t brace = text.find("\r\n{\r\n", declared);
  const size_t end = text.find("};", brace);
  if (brace == std::string_view::npos || end == std::string_view::npos)
    throw std::runtime_error("no braces after \"" + std::string(declaration) + "\"");
  std::vector<uint32_t> values;
  for (size_t at = text.find("0x", brace); at < end; at = text.find("0x", at + 2)) {
    const size_t digits = text.find(',', at);
    values.push_back(static_cast<uint32_t>(
        std::stoul(std::string(text.substr(at + 2, digits - at - 2)), nullptr, 16)));
  }
  return values;
}

// The same values as bytes, for an array of uint8_t.
inline std::vector<uint8_t> ArrayBytes(std::string_view text, std::string_view declaration) {
  const std::vector<uint32_t> values = ArrayValues(text, declaration);
  return {values.begin(), values.end()};
}

}  // namespace quillark::testing
