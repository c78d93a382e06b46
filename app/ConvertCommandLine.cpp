#include "app/ConvertCommandLine.h"

#include <getopt.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace quillark {
namespace {

Dither DitherNamed(const char* name) {
  if (std::string_view(name) == "ordered") return Dither::Ordered;
  if (std::string_view(name) == "diffusion") return Dither::Diffusion;
  if (std::string_view(name) == "atkinson") return Dither::Atkinson;
  throw EUsage("invalid argument '" + std::string(name) +
               "' for '--dither' (ordered, diffusion or atkinson)");
}

enum class Formats { All, Levels, OneBit, Words };

// "rgb565, mono, ... or rgb332", or the level formats, or the 1-bit ones, or those of 16-bit
// words: RGB565 tables and palettes.
std::string FormatNames(Formats which) {
  std::vector<std::string_view> names;
  if (which == Formats::All || which == Formats::Words) names.push_back("rgb565");
  if (which != Formats::Words) {
    for (const LevelFormat* format : LevelFormats()) {
      if (which != Formats::OneBit || format->OneBit()) names.push_back(format->name);
    }
  }
  for (const IndexFormat* format : IndexFormats()) {
    if (which == Formats::All || (which == Formats::Words && format->paletted))
      names.push_back(format->name);
  }
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i != 0) list += i + 1 == names.size() ? " or " : ", ";
    list += names[i];
  }
  return list;
}

// Both null for RGB565; the last --format given counts.
void SetFormat(ConvertOptions& options, const char* name) {
  options.format = FindLevelFormat(name);
  options.indexFormat = FindIndexFormat(name);
  if (options.format != nullptr || options.indexFormat != nullptr ||
      std::string_view(name) == "rgb565")
    return;
  throw EUsage("invalid argument '" + std::string(name) + "' for '--format' (" +
               FormatNames(Formats::All) + ")");
}

bool IsQuillarkFormatName(std::string_view name) {
  return name == "rgb565" || FindLevelFormat(name) != nullptr || FindIndexFormat(name) != nullptr;
}

int LvglVersionNamed(const char* name) {
  if (std::string_view(name) == "8") return 8;
  if (std::string_view(name) == "9") return 9;
  throw EUsage("invalid argument '" + std::string(name) + "' for '--lvgl' (8 or 9)");
}

// "rgb565, rgb565a8, ... or a8": LVGL's formats of that version, or those that take
// --swap-bytes.
std::string LvglFormatNames(int version, bool swappableOnly = false) {
  std::vector<std::string_view> names;
  for (const LvglFormat& format : LvglFormats(version)) {
    if (!swappableOnly || format.Swappable()) names.push_back(format.name);
  }
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i != 0) list += i + 1 == names.size() ? " or " : ", ";
    list += names[i];
  }
  return list;
}

int ThresholdNamed(const char* text) {
  const std::string_view digits(text);
  int value = 0;
  bool valid = !digits.empty();
  for (const char digit : digits) {
    valid = valid && digit >= '0' && digit <= '9';
    // Held above 256 once past it, against overflow.
    value = std::min(value * 10 + (digit - '0'), 257);
  }
  if (!valid || value > 256) {
    throw EUsage("invalid argument '" + std::string(text) + "' for '--threshold' (0 to 256)");
  }
  return value;
}

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "RRGGBB" in hexadecimal, as a surface stores colours: 0x00BBGGRR.
uint32_t ParseColour(std::string_view text) {
  const std::string_view digits = text.substr(text.starts_with('#') ? 1 : 0);
  bool valid = digits.size() == 6;
  uint32_t rgb = 0;
  for (const char digit : digits) {
    valid = valid && HexDigit(digit) >= 0;
    rgb = rgb << 4 | static_cast<uint32_t>(HexDigit(digit) & 0xF);
  }
  if (!valid) {
    throw EUsage("invalid colour '" + std::string(text) +
                 "' for '--background': give #RRGGBB or RRGGBB");
  }
  return rgb >> 16 | (rgb & 0x00FF00) | (rgb & 0xFF) << 16;
}

// One option of the command line: its long name, its letter (0 for none), whether it takes a
// value (no_argument, required_argument) and what it does.
struct Option {
  const char* name;
  char letter;
  int hasArg;
  void (*apply)(ConvertOptions& options, const char* value);
};

constexpr Option kOptions[] = {
    {"uncompressed", 'u', no_argument,
     [](ConvertOptions& o, const char*) { o.compressed = false; }},
    {"name", 'n', required_argument, [](ConvertOptions& o, const char* v) { o.arrayName = v; }},
    {"output", 'o', required_argument, [](ConvertOptions& o, const char* v) { o.outputPath = v; }},
    {"header", 0, no_argument, [](ConvertOptions& o, const char*) { o.header = true; }},
    {"extended", 0, no_argument, [](ConvertOptions& o, const char*) { o.extended = true; }},
    {"swap-bytes", 0, no_argument, [](ConvertOptions& o, const char*) { o.swapBytes = true; }},
    {"dither", 0, required_argument,
     [](ConvertOptions& o, const char* v) { o.dither = DitherNamed(v); }},
    {"format", 0, required_argument,
     [](ConvertOptions& o, const char* v) {
       o.formatName = v;
       // A later --format replaces an earlier one. LVGL's names, and what an unknown name is
       // refused with, wait for what --lvgl says, which may come later.
       o.format = nullptr;
       o.indexFormat = nullptr;
       if (IsQuillarkFormatName(v)) SetFormat(o, v);
     }},
    {"lvgl", 0, required_argument,
     [](ConvertOptions& o, const char* v) { o.lvgl = LvglVersionNamed(v); }},
    {"threshold", 0, required_argument,
     [](ConvertOptions& o, const char* v) { o.threshold = ThresholdNamed(v); }},
    {"invert", 0, no_argument, [](ConvertOptions& o, const char*) { o.invert = true; }},
    {"preview", 0, no_argument, [](ConvertOptions& o, const char*) { o.preview = true; }},
    {"background", 0, required_argument,
     [](ConvertOptions& o, const char* v) { o.background = ParseColour(v); }},
    {"mask", 0, no_argument, [](ConvertOptions& o, const char*) { o.mask = true; }},
    {"help", 'h', no_argument, [](ConvertOptions& o, const char*) { o.help = true; }},
    {"version", 0, no_argument, [](ConvertOptions& o, const char*) { o.version = true; }},
};

// What getopt_long returns for an option: its letter, or a number past every letter.
int ValueOf(const Option& option) {
  return option.letter != 0 ? option.letter : 256 + static_cast<int>(&option - kOptions);
}

const Option* OptionWithValue(int value) {
  for (const Option& option : kOptions) {
    if (ValueOf(option) == value) return &option;
  }
  return nullptr;
}

// "-" first: pictures come back in their places among the options, whatever POSIXLY_CORRECT
// says; ":" next: a missing value is told apart from an unknown option.
std::string ShortOptions() {
  std::string letters = "-:";
  for (const Option& option : kOptions) {
    if (option.letter == 0) continue;
    letters += option.letter;
    if (option.hasArg != no_argument) letters += ':';
  }
  return letters;
}

std::vector<struct option> LongOptions() {
  std::vector<struct option> longOptions;
  for (const Option& option : kOptions) {
    longOptions.push_back({option.name, option.hasArg, nullptr, ValueOf(option)});
  }
  longOptions.push_back({});
  return longOptions;
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// getopt's own message for an unknown or ambiguous long option, `argument` as given.
std::string UnknownLongOption(std::string_view argument) {
  const std::string_view name = argument.substr(2, argument.find('=') - 2);
  std::string matches;
  int count = 0;
  for (const Option& option : kOptions) {
    if (std::string_view(option.name).starts_with(name)) {
      matches += " '--" + std::string(option.name) + "'";
      ++count;
    }
  }
  if (count > 1) return "option " + Quoted(argument) + " is ambiguous; possibilities:" + matches;
  return "unrecognized option " + Quoted(argument);
}

// With --lvgl: LVGL's format, and only the options that mean something for its images.
void CheckLvgl(ConvertOptions& options) {
  const int version = *options.lvgl;
  const std::string lvgl = "--lvgl " + std::to_string(version);
  const std::string name = options.formatName.value_or(version == 8 ? "true_color" : "rgb565");
  options.lvglFormat = FindLvglFormat(version, name);
  options.format = nullptr;
  options.indexFormat = nullptr;
  if (options.swapBytes && !options.lvglFormat->Swappable()) {
    throw EUsage("--swap-bytes goes only with " + lvgl + " --format " +
                 LvglFormatNames(version, true) + ", not " + name);
  }
  const auto refuse = [&lvgl](const std::string& option) {
    throw EUsage(option + " does not go with " + lvgl);
  };
  if (options.mask) refuse("--mask");
  if (options.threshold) refuse("--threshold");
  if (options.invert) refuse("--invert");
  if (options.extended) refuse("--extended");
  if (options.dither == Dither::Atkinson) refuse("--dither atkinson");
  if (options.header) refuse("--header");
  if (options.preview) refuse("--preview");
}

// Refuses a --format name that is not one of the formats of what is written: Quillark's, or
// with --lvgl that version's of LVGL, listing them.
void CheckFormatName(ConvertOptions& options) {
  if (!options.formatName) return;
  const std::string& name = *options.formatName;
  if (options.lvgl) {
    if (FindLvglFormat(*options.lvgl, name) != nullptr) return;
    throw EUsage("invalid argument '" + name + "' for '--format' with --lvgl " +
                 std::to_string(*options.lvgl) + " (" + LvglFormatNames(*options.lvgl) + ")");
  }
  if (IsQuillarkFormatName(name)) return;
  // Refuses the name as no format of Quillark's.
  if (!IsLvglFormatName(name)) SetFormat(options, name.c_str());
  throw EUsage("--format " + name + " goes only with --lvgl " +
               (FindLvglFormat(9, name) != nullptr ? "9" : "8"));
}

// Checks what the options say together, once all are read.
void Check(ConvertOptions& options) {
  if (options.help || options.version) return;
  // Before the rest, as getopt's own refusals of a value come.
  CheckFormatName(options);
  if (options.pictures.empty()) throw EUsage("no PICTURE given");
  // Several tables into one file would leave only the last.
  if (options.outputPath && options.pictures.size() > 1) {
    throw EUsage("--output takes one PICTURE, not " + std::to_string(options.pictures.size()));
  }
  if (options.header && options.outputPath == "-") {
    throw EUsage("--header needs a file for the table, not standard output");
  }
  // The preview goes beside the table, and a table on standard output has no place.
  if (options.preview && options.outputPath == "-") {
    throw EUsage("--preview needs a file for the table, not standard output");
  }
  if (options.lvgl) return CheckLvgl(options);
  const LevelFormat* const format = options.format;
  if (format == nullptr && options.invert) {
    throw EUsage("--invert goes only with --format " + FormatNames(Formats::Levels));
  }
  if (format == nullptr && options.dither == Dither::Atkinson) {
    throw EUsage("--dither atkinson goes only with --format " + FormatNames(Formats::Levels));
  }
  const IndexFormat* const indexFormat = options.indexFormat;
  if (options.swapBytes && (format != nullptr || (indexFormat && !indexFormat->paletted))) {
    throw EUsage("--swap-bytes goes only with --format " + FormatNames(Formats::Words) + ", not " +
                 std::string(format != nullptr ? format->name : indexFormat->name));
  }
  if ((format != nullptr || indexFormat != nullptr) && options.extended) {
    throw EUsage("--extended goes only with --format rgb565, not " +
                 std::string(format != nullptr ? format->name : indexFormat->name));
  }
  if (options.threshold && (format == nullptr || !format->OneBit())) {
    throw EUsage("--threshold goes only with --format " + FormatNames(Formats::OneBit));
  }
}

}  // namespace

ConvertOptions ParseConvertCommandLine(const std::vector<std::string>& arguments) {
  // getopt_long wants writable strings, after a program name that its messages would use.
  std::vector<std::string> words{"quillark-convert"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());
  const std::string shortOptions = ShortOptions();
  const std::vector<struct option> longOptions = LongOptions();

  ConvertOptions options;
  opterr = 0;
  // Zero rather than one: also forgets where an earlier call stopped inside a cluster.
  optind = 0;
  for (;;) {
    const int value =
        getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
    if (value == -1) break;
    // The argument just read, the one a failure is about.
    const std::string_view last = argv[optind - 1];
    if (value == 1) {
      options.pictures.push_back(optarg);
    } else if (value == ':') {
      if (!last.starts_with("--")) {
        throw EUsage("option requires an argument -- " + Quoted(std::string(1, optopt)));
      }
      throw EUsage("option " + Quoted("--" + std::string(OptionWithValue(optopt)->name)) +
                   " requires an argument");
    } else if (value == '?') {
      if (const Option* option = OptionWithValue(optopt)) {
        throw EUsage("option " + Quoted("--" + std::string(option->name)) +
                     " doesn't allow an argument");
      }
      if (optopt == 0) throw EUsage(UnknownLongOption(last));
      throw EUsage("invalid option -- " + Quoted(std::string(1, optopt)));
    } else {
      OptionWithValue(value)->apply(options, optarg);
    }
  }
  // After "--".
  options.pictures.insert(options.pictures.end(), argv.begin() + optind, argv.end() - 1);
  Check(options);
  return options;
}

}  // namespace quillark
