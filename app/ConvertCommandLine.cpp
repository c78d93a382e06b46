#include "app/ConvertCommandLine.h"

#include <getopt.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "formats/Formats.h"
#include "formats/Palettes.h"
#include "transform/TransformArguments.h"
#include "transform/TransformError.h"

namespace quillark {
namespace {

struct DitherName {
  std::string_view name;
  Dither dither;
};
constexpr DitherName kDithers[] = {
    {"ordered", Dither::Ordered}, {"diffusion", Dither::Diffusion}, {"atkinson", Dither::Atkinson}};

std::string_view NameOf(Dither dither) {
  for (const DitherName& named : kDithers) {
    if (named.dither == dither) return named.name;
  }
  return "none";
}

Dither DitherNamed(const char* name) {
  for (const DitherName& named : kDithers) {
    if (named.name == name) return named.dither;
  }
  throw EUsage("invalid argument '" + std::string(name) +
               "' for '--dither' (ordered, diffusion or atkinson)");
}

// "a, b or c".
std::string Listed(const std::vector<std::string_view>& names) {
  std::string list;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i != 0) list += i + 1 == names.size() ? " or " : ", ";
    list += names[i];
  }
  return list;
}

// The names of the formats of that LVGL version (0: Quillark's own) that pass the test.
template <typename Test>
std::vector<std::string_view> NamesOfFormats(int lvgl, Test test) {
  std::vector<std::string_view> names;
  for (const Format* format : Formats()) {
    if (format->lvgl == lvgl && test(*format)) names.push_back(format->name);
  }
  return names;
}

std::vector<std::string_view> AllFormats(int lvgl) {
  return NamesOfFormats(lvgl, [](const Format&) { return true; });
}

int LvglVersionNamed(const char* name) {
  if (std::string_view(name) == "8") return 8;
  if (std::string_view(name) == "9") return 9;
  throw EUsage("invalid argument '" + std::string(name) + "' for '--lvgl' (8 or 9)");
}

Compression CompressionNamed(const char* name) {
  if (std::string_view(name) == "rle") return Compression::Rle;
  if (std::string_view(name) == "lz4") return Compression::Lz4;
  throw EUsage("invalid argument '" + std::string(name) + "' for '--compress' (rle or lz4)");
}

int DepthNamed(const char* name) {
  std::vector<std::string> depths;
  for (const int depth : kLvgl8Depths) {
    if (std::to_string(depth) == name) return depth;
    depths.push_back(std::to_string(depth));
  }
  throw EUsage("invalid argument '" + std::string(name) + "' for '--depth' (" +
               Listed({depths.begin(), depths.end()}) + ")");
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

// A transform's value as `parse` reads it, its refusal the command line's.
template <typename Parse>
auto TransformValue(Parse parse, const char* value) {
  try {
    return parse(value);
  } catch (const ETransformUsage& error) {
    throw EUsage(error.what());
  }
}

// The largest picture that any format writes: a size asked of --resize past it is wrong
// whatever the format.
SizeLimits LargestPicture() {
  SizeLimits largest;
  for (const Format* format : Formats()) {
    largest.side = std::max(largest.side, format->limits.maxSide);
    largest.pixels = std::max<int64_t>(largest.pixels, format->limits.maxPixels);
  }
  return largest;
}

ResizeRequest ResizeNamed(std::string_view value) {
  return ParseResize(value, LargestPicture());
}

// One option of the command line: its long name, its letter (0 for none), whether it takes a
// value (no_argument, required_argument), the format option it is, if any, what it does, and
// whether it may be given only once (the transforms, which a second value would not replace
// but stack on).
struct CommandOption {
  const char* name;
  char letter;
  int hasArg;
  std::optional<Option> formatOption;
  void (*apply)(ConvertOptions& options, const char* value);
  bool once = false;
};

const CommandOption kOptions[] = {
    {"uncompressed", 'u', no_argument, Option::Uncompressed,
     [](ConvertOptions& o, const char*) { o.choices.compressed = false; }},
    {"name", 'n', required_argument, {}, [](ConvertOptions& o, const char* v) { o.arrayName = v; }},
    {"output",
     'o',
     required_argument,
     {},
     [](ConvertOptions& o, const char* v) { o.outputPath = v; }},
    {"header", 0, no_argument, Option::Header,
     [](ConvertOptions& o, const char*) { o.header = true; }},
    {"extended", 0, no_argument, Option::Extended,
     [](ConvertOptions& o, const char*) { o.choices.extended = true; }},
    {"swap-bytes", 0, no_argument, Option::SwapBytes,
     [](ConvertOptions& o, const char*) { o.choices.swapBytes = true; }},
    {"dither", 0, required_argument, Option::Dither,
     [](ConvertOptions& o, const char* v) { o.choices.dither = DitherNamed(v); }},
    // LVGL's names, and what an unknown name is refused with, wait for what --lvgl says, which
    // may come later.
    {"format",
     0,
     required_argument,
     {},
     [](ConvertOptions& o, const char* v) { o.formatName = v; }},
    {"lvgl",
     0,
     required_argument,
     {},
     [](ConvertOptions& o, const char* v) { o.lvgl = LvglVersionNamed(v); }},
    {"threshold", 0, required_argument, Option::Threshold,
     [](ConvertOptions& o, const char* v) { o.choices.threshold = ThresholdNamed(v); }},
    {"invert", 0, no_argument, Option::Invert,
     [](ConvertOptions& o, const char*) { o.choices.invert = true; }},
    {"preview", 0, no_argument, Option::Preview,
     [](ConvertOptions& o, const char*) { o.preview = true; }},
    {"background", 0, required_argument, Option::Background,
     [](ConvertOptions& o, const char* v) { o.choices.background = ParseColour(v); }},
    {"mask", 0, no_argument, Option::Mask, [](ConvertOptions& o, const char*) { o.mask = true; }},
    {"frames", 0, no_argument, {}, [](ConvertOptions& o, const char*) { o.frames = true; }},
    {"crop",
     0,
     required_argument,
     {},
     [](ConvertOptions& o, const char* v) { o.transforms.crop = TransformValue(ParseCrop, v); },
     true},
    {"trim",
     0,
     no_argument,
     {},
     [](ConvertOptions& o, const char*) { o.transforms.trim = true; },
     true},
    {"rotate",
     0,
     required_argument,
     {},
     [](ConvertOptions& o, const char* v) {
       o.transforms.rotation = TransformValue(ParseRotation, v);
     },
     true},
    {"flip",
     0,
     required_argument,
     {},
     [](ConvertOptions& o, const char* v) { o.transforms.flip = TransformValue(ParseFlip, v); },
     true},
    {"resize",
     0,
     required_argument,
     {},
     [](ConvertOptions& o, const char* v) { o.transforms.resize = TransformValue(ResizeNamed, v); },
     true},
    {"fit",
     0,
     required_argument,
     {},
     [](ConvertOptions& o, const char* v) { o.transforms.fit = TransformValue(ParseFit, v); },
     true},
    {"filter",
     0,
     required_argument,
     {},
     [](ConvertOptions& o, const char* v) { o.transforms.filter = TransformValue(ParseFilter, v); },
     true},
    // Read once the format is known to take it.
    {"palette", 0, required_argument, Option::Palette,
     [](ConvertOptions& o, const char* v) { o.palette = v; }},
    {"compress", 0, required_argument, Option::Compress,
     [](ConvertOptions& o, const char* v) { o.choices.compression = CompressionNamed(v); }},
    {"depth", 0, required_argument, Option::Depth,
     [](ConvertOptions& o, const char* v) { o.depth = DepthNamed(v); }},
    {"binary", 0, no_argument, Option::Binary,
     [](ConvertOptions& o, const char*) { o.choices.binary = true; }},
    {"list-formats",
     0,
     no_argument,
     {},
     [](ConvertOptions& o, const char*) { o.listFormats = true; }},
    {"verbose", 0, no_argument, {}, [](ConvertOptions& o, const char*) { o.verbose = true; }},
    {"list-pictures",
     0,
     no_argument,
     {},
     [](ConvertOptions& o, const char*) { o.listPictures = true; }},
    {"help", 'h', no_argument, {}, [](ConvertOptions& o, const char*) { o.help = true; }},
    {"version", 0, no_argument, {}, [](ConvertOptions& o, const char*) { o.version = true; }},
};

// What getopt_long returns for an option: its letter, or a number past every letter.
int ValueOf(const CommandOption& option) {
  return option.letter != 0 ? option.letter : 256 + static_cast<int>(&option - kOptions);
}

const CommandOption* OptionWithValue(int value) {
  for (const CommandOption& option : kOptions) {
    if (ValueOf(option) == value) return &option;
  }
  return nullptr;
}

// "-" first: pictures come back in their places among the options, whatever POSIXLY_CORRECT
// says; ":" next: a missing value is told apart from an unknown option.
std::string ShortOptions() {
  std::string letters = "-:";
  for (const CommandOption& option : kOptions) {
    if (option.letter == 0) continue;
    letters += option.letter;
    if (option.hasArg != no_argument) letters += ':';
  }
  return letters;
}

std::vector<struct option> LongOptions() {
  std::vector<struct option> longOptions;
  for (const CommandOption& option : kOptions) {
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
  for (const CommandOption& option : kOptions) {
    if (std::string_view(option.name).starts_with(name)) {
      matches += " '--" + std::string(option.name) + "'";
      ++count;
    }
  }
  if (count > 1) return "option " + Quoted(argument) + " is ambiguous; possibilities:" + matches;
  return "unrecognized option " + Quoted(argument);
}

// The format that --format and --lvgl name: Quillark's, or with --lvgl that version's of
// LVGL; a name that is neither is refused, listing them. --depth then chooses its row for that
// colour depth, where it has rows by depth.
const Format& FormatNamed(const ConvertOptions& options) {
  const int lvgl = options.lvgl.value_or(0);
  const Format* named = options.formatName ? FindFormat(lvgl, *options.formatName) : nullptr;
  if (!options.formatName) named = &DefaultFormat(lvgl);
  if (named != nullptr) {
    const Format* atDepth =
        options.depth && named->depth != 0 ? FindFormat(lvgl, named->name, *options.depth) : named;
    return *atDepth;
  }
  const std::string& name = *options.formatName;
  if (lvgl != 0) {
    throw EUsage("invalid argument '" + name + "' for '--format' with --lvgl " +
                 std::to_string(lvgl) + " (" + Listed(AllFormats(lvgl)) + ")");
  }
  for (const int version : {9, 8}) {
    if (FindFormat(version, name) != nullptr) {
      throw EUsage("--format " + name + " goes only with --lvgl " + std::to_string(version));
    }
  }
  throw EUsage("invalid argument '" + name + "' for '--format' (" + Listed(AllFormats(0)) + ")");
}

// What a format is called where an option is refused with it.
std::string FormatWords(const Format& format) {
  return format.lvgl == 0 ? "--format" : "--lvgl " + std::to_string(format.lvgl) + " --format";
}

// Refuses `what` (an option, or --dither with one kind) that the format does not take, naming
// the formats that do: the format's other colour depths first, or else the other LVGL version.
template <typename Takes>
void RefuseUnless(const Format& format, const std::string& what, Takes takes) {
  if (takes(format)) return;
  if (format.depth != 0) {
    std::vector<std::string> depths;
    for (const int depth : kLvgl8Depths) {
      if (takes(*FindFormat(format.lvgl, format.name, depth)))
        depths.push_back(std::to_string(depth));
    }
    if (!depths.empty()) {
      throw EUsage(what + " goes only with " + FormatWords(format) + " " +
                   std::string(format.name) + " --depth " + Listed({depths.begin(), depths.end()}) +
                   ", not " + std::to_string(format.depth));
    }
  }
  const std::vector<std::string_view> others = NamesOfFormats(format.lvgl, takes);
  if (others.empty()) {
    // "--lvgl 9" where every format of the version takes it, else "--lvgl 8 --format a or b".
    std::vector<std::string> whole, some;
    for (const int version : {8, 9}) {
      if (version == format.lvgl) continue;
      const std::vector<std::string_view> names = NamesOfFormats(version, takes);
      if (names.empty()) continue;
      if (names.size() == AllFormats(version).size()) {
        whole.push_back(std::to_string(version));
      } else {
        some.push_back("--lvgl " + std::to_string(version) + " --format " + Listed(names));
      }
    }
    if (!whole.empty()) some.insert(some.begin(), "--lvgl " + Listed({whole.begin(), whole.end()}));
    if (!some.empty()) {
      throw EUsage(what + " goes only with " + Listed({some.begin(), some.end()}) + ", not " +
                   FormatWords(format) + " " + std::string(format.name));
    }
  }
  if (others.empty()) {
    throw EUsage(what + " does not go with " + FormatWords(format) + " " +
                 std::string(format.name));
  }
  throw EUsage(what + " goes only with " + FormatWords(format) + " " + Listed(others) + ", not " +
               std::string(format.name));
}

bool GivenOnce(const ConvertOptions& options, std::string_view name) {
  return std::ranges::find(options.givenOnce, name) != options.givenOnce.end();
}

// A transform option a second time: the first is not replaced, as other options are, since
// two crops or two turns would be asked for one after the other.
void RefuseSecond(ConvertOptions& options, std::string_view name) {
  if (GivenOnce(options, name)) {
    throw EUsage("--" + std::string(name) + " given twice: each transform is asked for once");
  }
  options.givenOnce.push_back(name);
}

// What the transform options say together.
void CheckTransforms(const ConvertOptions& options) {
  if (options.transforms.trim && options.transforms.crop) {
    throw EUsage("--trim and --crop do not go together: a trim finds the rectangle to keep");
  }
  // LVGL's image file holds one image.
  if (options.choices.binary && options.frames) {
    throw EUsage("--binary and --frames do not go together: an image file holds one image");
  }
  // Each frame would be trimmed to a border of its own, and the frames' sizes differ.
  if (options.transforms.trim && options.frames) {
    throw EUsage(
        "--trim and --frames do not go together: each frame would be trimmed to a "
        "size of its own; --crop keeps one rectangle of every frame");
  }
  for (const std::string_view resizing : {"fit", "filter"}) {
    if (GivenOnce(options, resizing) && !options.transforms.resize) {
      throw EUsage("--" + std::string(resizing) + " goes only with --resize");
    }
  }
}

// Reads the palette --palette names into the choices, if the format takes that many colours.
void TakePalette(ConvertOptions& options, const Format& format) {
  const PaletteColours given = PaletteNamed(*options.palette);
  const PaletteCounts counts = GivenPaletteCounts(format);
  const std::string refusal = "--palette " + *options.palette + " holds " +
                              std::to_string(given.count) +
                              (given.count == 1 ? " colour, " : " colours, ");
  const std::string takes = FormatWords(format) + " " + std::string(format.name) + " takes";
  if (counts.least == counts.most && given.count != counts.most) {
    throw EUsage(refusal + "and " + takes + " " + std::to_string(counts.most));
  }
  if (given.count > counts.most) {
    throw EUsage(refusal + "more than the " + std::to_string(counts.most) + " that " + takes);
  }
  options.choices.palette = given.colours;
}

// Checks what the options say together, once all are read.
void Check(ConvertOptions& options) {
  if (options.help || options.version || options.listFormats || options.listPictures) return;
  // Before the rest, as getopt's own refusals of a value come.
  const Format& format = FormatNamed(options);
  if (options.pictures.empty()) throw EUsage("no PICTURE given");
  // Several tables into one file would leave only the last, several arrays of one name clash.
  if (options.outputPath && options.pictures.size() > 1) {
    throw EUsage("--output takes one PICTURE, not " + std::to_string(options.pictures.size()));
  }
  if (options.arrayName && options.pictures.size() > 1) {
    throw EUsage("--name takes one PICTURE, not " + std::to_string(options.pictures.size()));
  }
  if (options.header && options.outputPath == "-") {
    throw EUsage("--header needs a file for the table, not standard output");
  }
  // The preview goes beside the table, and a table on standard output has no place.
  if (options.preview && options.outputPath == "-") {
    throw EUsage("--preview needs a file for the table, not standard output");
  }
  for (const Option option : options.given) {
    // -u is accepted where nothing is compressed, which --compress would contradict.
    if (option == Option::Uncompressed && options.choices.compression != Compression::None)
      throw EUsage("--uncompressed and --compress contradict each other: give one of them");
    RefuseUnless(format, std::string(OptionName(option)),
                 [option](const Format& f) { return f.Accepts(option); });
  }
  CheckTransforms(options);
  const Dither dither = options.choices.dither;
  if (dither != Dither::None) {
    RefuseUnless(format, "--dither " + std::string(NameOf(dither)), [dither](const Format& f) {
      return f.Accepts(Option::Dither) && f.TakesDither(dither);
    });
  }
  if (options.palette) TakePalette(options, format);
  options.format = &format;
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
      if (const CommandOption* option = OptionWithValue(optopt)) {
        throw EUsage("option " + Quoted("--" + std::string(option->name)) +
                     " doesn't allow an argument");
      }
      if (optopt == 0) throw EUsage(UnknownLongOption(last));
      throw EUsage("invalid option -- " + Quoted(std::string(1, optopt)));
    } else {
      const CommandOption& option = *OptionWithValue(value);
      if (option.once) RefuseSecond(options, option.name);
      option.apply(options, optarg);
      if (option.formatOption &&
          std::ranges::find(options.given, *option.formatOption) == options.given.end()) {
        options.given.push_back(*option.formatOption);
      }
    }
  }
  // After "--".
  options.pictures.insert(options.pictures.end(), argv.begin() + optind, argv.end() - 1);
  Check(options);
  return options;
}

}  // namespace quillark
