#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "format/Dither.h"
#include "format/IndexFormat.h"
#include "format/LevelFormat.h"
#include "format/LvglFormat.h"

namespace quillark {

// The command line of quillark-convert, understood.
struct ConvertOptions {
  bool compressed = true;
  std::optional<std::string> arrayName;
  std::optional<std::string> outputPath;  // "-" for standard output
  bool header = false;
  bool extended = false;
  bool swapBytes = false;
  Dither dither = Dither::None;
  const LevelFormat* format = nullptr;       // null for RGB565 words or indices
  const IndexFormat* indexFormat = nullptr;  // null for RGB565 words or levels
  std::optional<std::string> formatName;     // as --format gave it
  std::optional<int> lvgl;                   // the LVGL version whose image to write
  const LvglFormat* lvglFormat = nullptr;    // with lvgl
  std::optional<int> threshold;              // for the 1-bit formats
  bool invert = false;                       // for the level formats
  bool preview = false;
  std::optional<uint32_t> background;  // 0x00BBGGRR, as a surface stores colours
  bool mask = false;
  std::vector<std::string> pictures;
  bool help = false;
  bool version = false;
};

// A command line that does not say what to do; the message says why.
class EUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name as getopt_long does: options in their short,
// clustered, long, shortened long and "--long=value" forms anywhere among the pictures, "--"
// ending the options. Its messages are getopt's own.
ConvertOptions ParseConvertCommandLine(const std::vector<std::string>& arguments);

}  // namespace quillark
