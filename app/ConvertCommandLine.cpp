#include "app/ConvertCommandLine.h"

#include <string_view>

namespace quillark {
namespace {

Dither DitherNamed(const std::string& name) {
  if (name == "ordered") return Dither::Ordered;
  if (name == "diffusion") return Dither::Diffusion;
  throw EUsage("invalid argument '" + name + "' for '--dither' (ordered or diffusion)");
}

class Parser {
 public:
  explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  ConvertOptions Parse() {
    bool optionsEnded = false;
    for (next_ = 0; next_ < arguments_.size();) {
      const std::string& argument = arguments_[next_++];
      if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
        options_.pictures.push_back(argument);
      } else if (argument == "--") {
        optionsEnded = true;
      } else if (argument.starts_with("--")) {
        Long(argument);
      } else {
        ShortCluster(argument);
      }
    }
    Check();
    return options_;
  }

 private:
  void Long(const std::string& argument) {
    const size_t equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const bool hasValue = equals != std::string::npos;
    if (name == "--name" || name == "--output" || name == "--dither") {
      std::string value;
      if (hasValue) {
        value = argument.substr(equals + 1);
      } else if (next_ < arguments_.size()) {
        value = arguments_[next_++];
      } else {
        throw EUsage("option '" + name + "' requires an argument");
      }
      if (name == "--dither") {
        options_.dither = DitherNamed(value);
      } else {
        (name == "--name" ? options_.arrayName : options_.outputPath) = value;
      }
      return;
    }
    bool* flag = name == "--uncompressed" ? &uncompressed_
                 : name == "--swap-bytes" ? &options_.swapBytes
                 : name == "--preview"    ? &options_.preview
                 : name == "--help"       ? &options_.help
                 : name == "--version"    ? &options_.version
                                          : nullptr;
    if (flag == nullptr) throw EUsage("unrecognized option '" + name + "'");
    if (hasValue) throw EUsage("option '" + name + "' doesn't allow an argument");
    *flag = true;
  }

  void ShortCluster(const std::string& argument) {
    for (size_t i = 1; i < argument.size(); ++i) {
      const char letter = argument[i];
      if (letter == 'u') {
        uncompressed_ = true;
        continue;
      }
      if (letter != 'n' && letter != 'o') {
        throw EUsage(std::string("invalid option -- '") + letter + "'");
      }
      std::string value = argument.substr(i + 1);
      if (value.empty()) {
        if (next_ == arguments_.size()) {
          throw EUsage(std::string("option requires an argument -- '") + letter + "'");
        }
        value = arguments_[next_++];
      }
      (letter == 'n' ? options_.arrayName : options_.outputPath) = value;
      return;
    }
  }

  void Check() {
    options_.compressed = !uncompressed_;
    if (options_.help || options_.version) return;
    if (options_.pictures.empty()) throw EUsage("no PICTURE given");
    // Several tables into one file would leave only the last.
    if (options_.outputPath && options_.pictures.size() > 1) {
      throw EUsage("--output takes one PICTURE, not " + std::to_string(options_.pictures.size()));
    }
    // The preview goes beside the table, and a table on standard output has no place.
    if (options_.preview && options_.outputPath == "-") {
      throw EUsage("--preview needs the table in a file, not on standard output");
    }
  }

  const std::vector<std::string>& arguments_;
  size_t next_ = 0;
  bool uncompressed_ = false;
  ConvertOptions options_;
};

}  // namespace

ConvertOptions ParseConvertCommandLine(const std::vector<std::string>& arguments) {
  return Parser(arguments).Parse();
}

}  // namespace quillark
