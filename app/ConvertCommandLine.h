#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formats/Format.h"
#include "transform/Transforms.h"

namespace quillark {

// The command line of quillark-convert, understood.
struct ConvertOptions {
  std::optional<std::string> arrayName;
  std::optional<std::string> outputPath;  // "-" for standard output
  // The format asked for, its options checked against it (Format::Accepts).
  const Format* format = nullptr;
  Choices choices;
  bool header = false;
  bool mask = false;
  bool preview = false;
  bool frames = false;
  TransformRequest transforms;
  std::vector<std::string> pictures;
  bool help = false;
  bool version = false;
  bool listFormats = false;
  bool verbose = false;  // with --list-formats
  bool listPictures = false;

  // As the options gave them, for the checks once all are read.
  std::optional<std::string> formatName;
  std::optional<int> lvgl;
  std::optional<std::string> palette;  // a palette's name or file
  std::optional<int> depth;
  std::vector<Option> given;                // each format option given, once
  std::vector<std::string_view> givenOnce;  // the options that may be given once, as given
};

// A command line that does not say what to do; the message says why.
class EUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name as getopt_long does: options in their short,
// clustered, long, shortened long and "--long=value" forms anywhere among the pictures, "--"
// ending the options, a later value of an option replacing an earlier one. Its messages are
// getopt's own. The transforms (--crop, --trim, --rotate, --flip, --resize, --fit, --filter),
// which every format takes, are each given once at most, a second time refused by name. Then
// finds the format in the registry and refuses every option the format does not accept
// (Format::Accepts), naming the option and the format. Last, reads the palette that --palette
// names (PaletteNamed: a file that cannot be read or parsed raises EPaletteFile, the io/
// layer's errors, not EUsage) into choices.palette, and refuses one of more or fewer colours
// than the format takes, naming both counts.
ConvertOptions ParseConvertCommandLine(const std::vector<std::string>& arguments);

}  // namespace quillark
