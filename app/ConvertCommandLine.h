#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/Format.h"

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
  std::vector<std::string> pictures;
  bool help = false;
  bool version = false;
  bool listFormats = false;
  bool verbose = false;  // with --list-formats

  // As the options gave them, for the checks once all are read.
  std::optional<std::string> formatName;
  std::optional<int> lvgl;
  std::optional<int> depth;
  std::vector<Option> given;  // each format option given, once
};

// A command line that does not say what to do; the message says why.
class EUsage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after the program's name as getopt_long does: options in their short,
// clustered, long, shortened long and "--long=value" forms anywhere among the pictures, "--"
// ending the options, a later value of an option replacing an earlier one. Its messages are
// getopt's own. Then finds the format in the registry and refuses every option the format does
// not accept (Format::Accepts), naming the option and the format.
ConvertOptions ParseConvertCommandLine(const std::vector<std::string>& arguments);

}  // namespace quillark
