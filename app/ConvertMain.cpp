// quillark-convert: the window's Open and Convert for pictures named on the command line.
#include <malloc.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ConvertCommandLine.h"
#include "app/StandardOutput.h"
#include "cnames/NamePlan.h"
#include "cnames/PictureNames.h"
#include "convert/Convert.h"
#include "convert/NamesOf.h"
#include "formats/Formats.h"
#include "formats/Palettes.h"
#include "io/Exception.h"
#include "io/Path.h"
#include "io/StandardStreams.h"
#include "jpeg/JpegError.h"
#include "jpeg/JpegErrorMeaning.h"
#include "open/PictureKinds.h"

namespace quillark {
namespace {

// Parses the command line, converts each picture it names and reports the outcome of each. main
// either prints one of the information texts (help, version, the lists) or passes the options to
// Run. Run builds a Request for every picture and checks their names against each other before
// anything is written, then converts them one by one through ConvertOne. A RunSoFar travels along
// that loop and remembers the run's pictures and outputs, so that no later output takes the place
// of an earlier file. A picture's failure goes to standard error and lowers the exit status, but
// the pictures after it are still tried.
constexpr char kProgram[] = "quillark-convert";

// The names, wrapped to the help's second column.
std::string HelpList(std::string_view lead, const std::vector<std::string_view>& names) {
  // kColumn has to match the 27 spaces that indent the continuation lines in Help's literals, here
  // and in HelpText, or the inserted lists fall out of line with the text around them.
  constexpr size_t kWidth = 88, kColumn = 27;
  std::string text, line(kColumn, ' ');
  line += lead;
  for (size_t i = 0; i < names.size(); ++i) {
    // The comma or "or" belongs to the word before the wrap is measured, so that a line never
    // begins with it: three names become "a,", "b or" and "c".
    const std::string word = std::string(names[i]) + (i + 1 == names.size()   ? ""
                                                      : i + 2 == names.size() ? " or"
                                                                              : ",");
    // The 1 is the space before the word. A line of 80 characters still takes a word of 7 (80 + 1
    // + 7 = 88), while a word of 8 starts the next line.
    if (line.size() + 1 + word.size() > kWidth) {
      text += line + "\n";
      line = std::string(kColumn, ' ') + word;
    } else {
      // A line that holds nothing but its indentation gets no space, which would push the first
      // name one place past the column. That is the case at the start when the lead is empty.
      line += (line.size() > kColumn ? " " : "") + word;
    }
  }
  // The loop moves a line into the text only when the next word overflows it, so the last line is
  // still pending here. The result ends in a newline, which lets Help go on with a literal
  // straight after it.
  return text + line + "\n";
}

// Names come in the registry's order. Version 0 selects Quillark's own formats, 8 and 9 those of
// that LVGL version. A format with rows for several colour depths has to be in Formats() once to
// be named once, as nothing here removes duplicates.
std::vector<std::string_view> FormatNames(int lvgl) {
  std::vector<std::string_view> names;
  for (const Format* format : Formats()) {
    if (format->lvgl == lvgl) names.push_back(format->name);
  }
  return names;
}

std::vector<std::string_view> PaletteNames() {
  std::vector<std::string_view> names;
  for (const BuiltInPalette& palette : BuiltInPalettes())
    names.push_back(palette.name);
  return names;
}

// The text, wrapped to the help's second column after `lead` in its first.
std::string HelpText(std::string_view lead, std::string_view text) {
  constexpr size_t kWidth = 88, kColumn = 27;
  std::string lines, line = "  " + std::string(lead);
  // Pads the lead to the second column but keeps at least two spaces after it. A lead of 10
  // characters makes 12 with its indentation and is padded to 27; one of 30 makes 32 and the line
  // becomes 34 long, past the column.
  line.resize(std::max(line.size() + 2, kColumn), ' ');
  size_t start = 0;
  while (start < text.size()) {
    // After the last word find returns npos, which min turns into the text's length. Then start
    // becomes length + 1 and the loop ends.
    const size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    // A line of exactly kColumn characters has no word yet. Its first word is put there whatever
    // its length and without a space, so a word too long for the width overflows its line instead
    // of leaving an empty one before it.
    if (line.size() > kColumn && line.size() + 1 + word.size() > kWidth) {
      lines += line + "\n";
      line = std::string(kColumn, ' ');
    } else if (line.size() > kColumn) {
      line += ' ';
    }
    line += word;
    start = end + 1;
  }
  return lines + line + "\n";
}

// The extensions of a kind of picture as the help shows them: ".jpg .jpeg".
std::string Extensions(const PictureKind& kind, std::string_view separator) {
  // The kinds hold their extensions without the dot, which is added here for the help. PictureList
  // prints them as they are stored.
  std::string list;
  for (const std::string_view extension : kind.extensions)
    list.append(list.empty() ? "" : separator).append(".").append(extension);
  return list;
}

// Every entry ends in its own newline, so Help can place the result between two of its literals.
std::string PictureHelp() {
  std::string text;
  for (const PictureKind& kind : PictureKinds())
    text += HelpText(Extensions(kind, " "), kind.summary);
  return text;
}

// The literals are wrapped by hand, while the names of formats, palettes and kinds of picture come
// from their registries, so a new entry there shows up here by itself. A literal before an
// inserted list must end in a newline, since the list brings its own indentation, and the options
// described here have to be kept in step with the command line's table by hand.
std::string Help() {
  return "Usage: quillark-convert [-u|--uncompressed] [-n|--name NAME] [-o|--output PATH] "
         "[--header]\n"
         "                        [--extended] [--swap-bytes] [--dither KIND] [--format KIND]\n"
         "                        [--threshold T] [--invert] [--preview] [--background COLOUR]\n"
         "                        [--mask] [--palette PALETTE] [--lvgl VERSION]\n"
         "                        [--compress METHOD] [--depth BITS] [--binary] [--frames]\n"
         "                        [--crop AREA|--trim] [--rotate DEGREES] [--flip WAY]\n"
         "                        [--resize SIZE [--fit KIND] [--filter KIND]] PICTURE...\n"
         "       quillark-convert --list-formats [--verbose]\n"
         "       quillark-convert --list-pictures\n"
         "Converts pictures into C source: one const uint16_t table of RGB565 pixel words per\n"
         "picture, run-length compressed unless -u is given, or with --format a const uint8_t\n"
         "array for a monochrome or greyscale panel, or of indices into a palette, or two, the\n"
         "planes of three-colour e-paper; with --lvgl, an image of LVGL 8 or 9 in one of its\n"
         "colour formats. A PICTURE is read as its name's last extension says, in any case:\n" +
         PictureHelp() +
         "\n"
         "  -u, --uncompressed       one word per pixel\n"
         "  -n, --name NAME          the array's name (default: the picture's name as a C\n"
         "                           identifier); one PICTURE only\n"
         "  -o, --output PATH        where the table goes, - for standard output; one PICTURE\n"
         "                           only (default: the picture's folder and name with .c)\n"
         "      --header             also a header beside each table (its name with .h), which\n"
         "                           the table includes and other sources include to use it\n"
         "      --extended           start the table with the extended header (format, width,\n"
         "                           height), which a side above 255 pixels always gets\n"
         "      --swap-bytes         exchange each pixel or palette word's bytes (0xF800 becomes\n"
         "                           0x00F8), for firmware that sends a table's bytes as they\n"
         "                           lie in memory\n"
         "      --dither KIND        dither the colours to RGB565 or the format's levels: ordered\n"
         "                           (8x8 Bayer), diffusion (Floyd-Steinberg) or, for the level\n"
         "                           formats, atkinson; default: none\n"
         "      --format KIND        what the table holds (default rgb565):\n" +
         HelpList("", FormatNames(0)) +
         "      --threshold T        mono, xbm and pages: a pixel is 1 where its luma is at least\n"
         "                           T, 0 to 256 (default 128)\n"
         "      --invert             the level formats: level k becomes the last level minus k,\n"
         "                           for panels where 1 is dark; planes: 0 is ink\n"
         "      --preview            also a PNG beside each table (its name with -preview.png):\n"
         "                           its pixels as the firmware reads them back, as a panel shows\n"
         "                           them\n"
         "      --background COLOUR  what transparent pixels are composited onto: #RRGGBB or\n"
         "                           RRGGBB in hexadecimal (default: #FFFFFF, white)\n"
         "      --mask               after the table, the array NAME_mask: one bit a pixel,\n"
         "                           1 where alpha >= 128, rows padded to whole bytes\n"
         "      --palette PALETTE    the index formats, LVGL's indexed ones and planes: the\n"
         "                           colours of a GIMP palette file, a file of one #RRGGBB a\n"
         "                           line or a palette built in, in their order, instead of the\n"
         "                           palette chosen for the picture (or the planes' bwr):\n" +
         HelpList("", PaletteNames()) +
         "      --lvgl VERSION       instead of the table, an LVGL 8 or 9 image: the data array\n"
         "                           NAME_map and its descriptor NAME; --format then names\n"
         "                           LVGL's colour format in lower case. LVGL 9 (default\n"
         "                           rgb565; RGB565_SWAPPED with --swap-bytes):\n" +
         HelpList("", FormatNames(9)) +
         "                           LVGL 8 (default true_color, 16-bit colour, LV_COLOR_16_SWAP\n"
         "                           as --swap-bytes says):\n" +
         HelpList("", FormatNames(8)) +
         "      --crop AREA          keep the rectangle X,Y,WxH: W x H pixels from the pixel\n"
         "                           (X, Y), which must lie wholly inside the picture\n"
         "      --trim               cut away the border: the outer rows and columns whose every\n"
         "                           pixel is the top-left one's colour (or, where it is\n"
         "                           transparent, transparent); not with --crop\n"
         "      --rotate DEGREES     turn the picture clockwise by 90, 180 or 270 degrees\n"
         "      --flip WAY           mirror it: horizontal (left and right) or vertical, or any\n"
         "                           beginning of either (h, v)\n"
         "      --resize SIZE        scale it to SIZE: WxH, or Wx or xH for the other side from\n"
         "                           the aspect ratio\n"
         "      --fit KIND           with --resize WxH, how a picture of another shape fills it:\n"
         "                           contain (the default: all of it, centred, the margins\n"
         "                           transparent), cover (all of WxH, the overflow cut off\n"
         "                           evenly) or fill (stretched)\n"
         "      --filter KIND        with --resize: lanczos (the default; sharp, for photos and\n"
         "                           drawings), box, bilinear or nearest (copies pixels, for "
         "pixel\n"
         "                           art and palettes)\n"
         "      --compress METHOD    LVGL 9: compress the image's data as LVGL decompresses it,\n"
         "                           rle (LVGL's run-length encoding) or lz4 (an LZ4 block)\n"
         "      --depth BITS         LVGL 8's true colour formats: the LV_COLOR_DEPTH the pixels\n"
         "                           are for, 1, 8, 16 or 32 (default 16; --swap-bytes only at "
         "16)\n"
         "      --binary             with --lvgl, the image as LVGL's file decoder reads it, its\n"
         "                           header and then its data (default: the picture's name with\n"
         "                           .bin), instead of C\n"
         "      --frames             every frame of the picture, each a table or image of the\n"
         "                           format, NAME_0, NAME_1, ... in the one file, then\n"
         "                           NAME_delays, how long each shows in milliseconds (const\n"
         "                           uint16_t PROGMEM; with --lvgl const uint32_t, after\n"
         "                           NAME_frames, the images in their order as lv_animimg takes\n"
         "                           them); the header declares them all and NAME_FRAMES. A\n"
         "                           picture of one frame is written so too; the transforms\n"
         "                           take every frame alike; not with --trim or --binary\n"
         "      --list-formats       list every format, a line each: NAME, FAMILY and what it\n"
         "                           holds, tab-separated (LVGL's as lvgl8:NAME and lvgl9:NAME)\n"
         "      --verbose            with --list-formats, two more columns: the options each\n"
         "                           format takes, then those it accepts without effect\n"
         "      --list-pictures      list every kind of picture, a line each: NAME, its\n"
         "                           extensions, its MIME type and what is read of it,\n"
         "                           tab-separated\n"
         "  -h, --help               show this help and exit\n"
         "      --version            show the version and exit\n"
         "\n"
         "A long option may be shortened to any beginning that names only it (--unc); given\n"
         "twice, the last one counts. An option either changes what the format writes, is\n"
         "accepted and changes nothing there (as --list-formats --verbose lists), or is refused.\n"
         "Every format takes the transforms (--crop to --filter), each given once at most, and\n"
         "they come before it in this order whatever the command line's: crop or trim, rotate,\n"
         "flip, resize.\n"
         "Prints PICTURE -> OUTPUT: WxH px (then from W0xH0 px, the picture's own size, where\n"
         "the transforms changed it), N words (N bytes with --format or --lvgl, then C\n"
         "colours for a palette) for each table written, with M mask bytes after --mask (on\n"
         "standard error when the table goes to standard output), and for a dithered compressed\n"
         "table how many words dithering added; with --frames, PICTURE -> OUTPUT: F frames of\n"
         "WxH px, then the same of all the frames' tables together (up to C colours a frame).\n"
         "Exit status: 0 when every picture was converted, 1 when any failed, 2 for a wrong\n"
         "command line.\n";
}

// "--a --b", or "-" for none.
std::string OptionList(const Format& format, bool taken) {
  std::string list;
  for (const Option option : kFormatOptions) {
    // With `taken` the list holds the options that change what the format writes, without it those
    // that are accepted and have no effect. Both follow the order of kFormatOptions, so the lines
    // of different formats can be compared.
    if (!(taken ? format.takes : format.ignores).Has(option)) continue;
    if (!list.empty()) list += ' ';
    list += OptionName(option);
  }
  // The dash keeps the column from being empty, so that a script reading the list finds something
  // in every column.
  return list.empty() ? "-" : list;
}

std::string FormatList(bool verbose) {
  std::string text;
  for (const Format* format : Formats()) {
    for (const std::string& column : {format->ListedName(), std::string(FamilyName(format->family)),
                                      std::string(format->summary)}) {
      // Each column ends in a tab, the last one too. With `verbose` that tab leads on to the two
      // option columns; without it the tab is taken off again before the newline.
      text.append(column).push_back('\t');
    }
    if (verbose)
      text.append(OptionList(*format, true)).append("\t").append(OptionList(*format, false));
    if (!verbose) text.pop_back();
    text.push_back('\n');
  }
  return text;
}

// The extensions share one column, with spaces between them, so a line has four tab-separated
// columns however many extensions a kind has.
std::string PictureList() {
  std::string text;
  for (const PictureKind& kind : PictureKinds()) {
    std::string extensions;
    for (const std::string_view extension : kind.extensions)
      extensions.append(extensions.empty() ? "" : " ").append(extension);
    text.append(kind.name).append("\t").append(extensions).append("\t");
    text.append(kind.mimeType).append("\t").append(kind.summary).append("\n");
  }
  return text;
}

// avr-gcc allows no object over 32767 bytes in an AVR's program memory.
constexpr size_t kLongestAvrObject = 32'767;

// A conversion whose table or header could not be written; the report names that output.
class EOutputFailed : public Exception {
 public:
  // The message and the path stay apart because ConvertOne prints the path in the line's subject,
  // as "picture -> output", and the message after it.
  EOutputFailed(const std::string& message, std::string output)
      : Exception(message), output_(std::move(output)) {}
  const std::string& Output() const { return output_; }

 private:
  // The path that failed. When the header could not be written it is the header's, not the table's
  // path from the request.
  std::string output_;
};

// The message of a failed write of `path`, with the system's reason where it is a bare number
// and the folder where it is missing.
std::string WriteFailure(const EInOutError& error, const std::string& path) {
  // ENOENT alone does not tell which part of the path is missing. If MissingFolder finds none, the
  // message goes through the general case below.
  if (error.SystemError() == ENOENT) {
    if (const std::optional<std::string> folder = MissingFolder(path)) {
      return error.Message() + ": the folder \"" + *folder + "\" does not exist";
    }
  }
  // Only a message that is nothing but its number, such as "I/O error 5" for code 5, gets the
  // system's reason in brackets. One that already has words of its own is passed on unchanged.
  if (error.Message() != "I/O error " + std::to_string(error.Code())) return error.Message();
  return error.Message() + " (" + SystemReason(error.SystemError()) + ")";
}

// The decoder's message number, and what it means.
std::string JpegFailure(const EJPEG& error) {
  // An empty meaning stands for a code without an explanation; the decoder's message then goes out
  // alone, without a dangling colon.
  const std::string_view meaning = JpegErrorMeaning(error.Code());
  return meaning.empty() ? error.Message() : error.Message() + ": " + std::string(meaning);
}

// The counts in a Result are in the format's units, so every number printed from them needs this
// word: words for 16-bit units, bytes for the others.
std::string_view UnitsOf(const Format& format) {
  return format.unitBits == 16 ? "words" : "bytes";
}

// What the user may not expect of a table that was written.
std::vector<std::string> Warnings(const Format& format, const Result& result) {
  std::vector<std::string> warnings;
  if (!result.warning.empty()) warnings.push_back(result.warning);
  if (!result.stageWarning.empty()) warnings.push_back(result.stageWarning);
  // 2 for formats of 16-bit words and 1 for those of bytes. It turns the longest array's count of
  // units into the bytes that the limit is given in.
  const size_t unitBytes = static_cast<size_t>(format.unitBits) / 8;
  // Only chooses between the wordings for one table and for a table a frame; the limits checked
  // are the same.
  const bool frames = result.frames != 0;
  // LVGL images are for chips with room to spare; the tables live in program memory.
  if (format.lvgl == 0 && result.longestArray * unitBytes > kLongestAvrObject) {
    // The division rounds down: 32767 / 2 gives 16383 words. An array of 16383 words is 32766
    // bytes and passes, one of 16384 is 32768 bytes and is warned of. For byte formats the number
    // would repeat the limit already in the message, so it is left out.
    const std::string limit =
        unitBytes == 1 ? "" : ", " + std::to_string(kLongestAvrObject / unitBytes) + " words";
    // Each of the arrays that the data is split over, and each frame's, is an object of its own.
    const std::string arrays = result.longestArray == result.units ? "" : "arrays of ";
    const std::string units =
        std::to_string(result.longestArray) + " " + std::string(UnitsOf(format));
    // With data of 30000 words split so that the longest array has 20000, this reads "the table's
    // arrays of 20000 words do not fit"; unsplit data of 20000 words reads "the table's 20000
    // words do not fit".
    warnings.push_back((frames ? "the frames' longest array, of " + units + ", does not fit"
                               : "the table's " + arrays + units + " do not fit") +
                       " one object in an AVR's program memory (avr-gcc allows at most 32767 "
                       "bytes" +
                       limit + ")");
  }
  // Equal length is warned of too, since compression then gains nothing. A table of 500 words
  // against 480 plain ones gives "the compressed table (500 words) is not shorter than the plain
  // one would be (480 words, with -u)".
  if (result.compressed && result.units >= result.plainUnits) {
    const std::string units = " " + std::string(UnitsOf(format));
    const std::string what = format.lvgl != 0 ? "image" : "table";
    warnings.push_back((frames
                            ? "the compressed " + what + "s (" + std::to_string(result.units) +
                                  units + " in all) are not shorter than the plain ones would be ("
                            : "the compressed " + what + " (" + std::to_string(result.units) +
                                  units + ") is not shorter than the plain one would be (") +
                       std::to_string(result.plainUnits) + units +
                       (format.lvgl != 0 ? ", without --compress)" : ", with -u)"));
  }
  // longDelays counts the frames concerned, not milliseconds. 65535 is the largest value of
  // uint16_t, the type of a table's delays array.
  if (result.longDelays != 0) {
    warnings.push_back(std::to_string(result.longDelays) +
                       (result.longDelays == 1 ? " frame shows" : " frames show") +
                       " longer than a table's delays hold: 65535 ms in the delays' array");
  }
  return warnings;
}

std::string SizeWords(Extent size) {
  return std::to_string(size.width) + "x" + std::to_string(size.height) + " px";
}

// " from WxH px", the picture's own size where the transforms made another.
std::string SizeBefore(const Result& result) {
  // Sizes are compared, not the transforms asked for: a flip or a half turn leaves the size as it
  // was and adds nothing to the line, while scaling 80x60 to 40x30 gives "40x30 px from 80x60 px".
  const Extent before = result.pictureSize;
  if (before.width == result.size.width && before.height == result.size.height) return "";
  return " from " + SizeWords(before);
}

// The report line of a table that was written.
std::string ReportLine(const Request& request, const Result& result) {
  const Format& format = *request.format;
  std::string written = request.outputPath;
  if (!result.headerPath.empty()) written += ", " + result.headerPath;
  // A preview can have a path and still have failed. It is then left out of the files written, and
  // ConvertOne reports its failure after this line.
  if (!result.previewPath.empty() && result.previewFailure.empty())
    written += ", " + result.previewPath;
  std::string line = request.picturePath + " -> " + written + ": ";
  if (request.frames)
    line += std::to_string(result.frames) + (result.frames == 1 ? " frame of " : " frames of ");
  line += SizeWords(result.size) + SizeBefore(result) + ", " + std::to_string(result.units) + " " +
          std::string(UnitsOf(format));
  // Zero means that there is no number of colours to report. With frames the number is an upper
  // bound, as the frames can differ in how many they use.
  if (result.colours != 0) {
    line += (request.frames ? ", up to " : ", ") + std::to_string(result.colours) +
            (request.frames ? " colours a frame" : " colours");
  }
  if (request.mask) line += ", " + std::to_string(result.maskBytes) + " mask bytes";
  if (result.undithered) {
    // Both counts are unsigned, and a subtraction would wrap round where dithering made the table
    // shorter, so they are made signed first.
    const int64_t added =
        static_cast<int64_t>(result.units) - static_cast<int64_t>(*result.undithered);
    // to_string writes a minus sign but no plus. 120 words against 100 undithered give "+20", 90
    // against 100 give "-10", and equal counts give "+0".
    line += " (dithering: " + std::string(added >= 0 ? "+" : "") + std::to_string(added) + ")";
  }
  return line + "\n";
}

// Files this run knows, by name and by file, each with what it is (a picture of the run, or
// what was written there).
class KnownFiles {
 public:
  // The name is looked up first, which also works for a path that has no file identity. The
  // identity then finds a file reached by another spelling of its path, such as "./logo.c" for
  // "logo.c".
  std::optional<std::string> Find(const std::string& path) const {
    if (const auto named = byName_.find(path); named != byName_.end()) return named->second;
    if (const std::optional<FileId> id = FileIdOf(path)) {
      if (const auto file = byFile_.find(*id); file != byFile_.end()) return file->second;
    }
    return std::nullopt;
  }
  void Add(const std::string& path, const std::string& what) {
    // emplace keeps the entry that is already there, so for a path or file added twice the first
    // description stays.
    byName_.emplace(path, what);
    if (const std::optional<FileId> id = FileIdOf(path)) byFile_.emplace(*id, what);
  }

 private:
  // The same descriptions under two keys. An entry may be in byName_ alone, when FileIdOf gave no
  // identity at the time it was added.
  std::map<std::string, std::string> byName_;
  std::map<FileId, std::string> byFile_;
};

// What the run has done so far, which a later picture may not undo.
struct RunSoFar {
  // Filled by Run before the first conversion and not changed after it. Each picture's description
  // is its own path, which CheckRunOutputs relies on.
  KnownFiles pictures;  // every picture of the run, by its path
  // Filled by ConvertOne after each conversion that succeeds, so a failed picture's outputs are
  // not in it.
  KnownFiles written;   // each output written, with what it holds ("the header of logo.png")
};

// The outputs of a request: each with what it is.
std::vector<std::pair<std::string, std::string>> OutputsOf(const Request& request) {
  std::vector<std::pair<std::string, std::string>> outputs;
  // Standard output is no file that another output could replace. The header and the preview need
  // no such test, because the command line refuses both together with "-".
  if (request.outputPath != "-") outputs.emplace_back("table", request.outputPath);
  if (request.header) outputs.emplace_back("header", HeaderPathFor(request.outputPath));
  if (request.preview) outputs.emplace_back("preview", PreviewPath(request.outputPath));
  return outputs;
}

// Refuses an output that would take the place of another picture of the run or of an output
// that the run wrote: each is the user's, and a picture not converted yet would be read after
// it was replaced.
void CheckRunOutputs(const Request& request, const RunSoFar& run) {
  for (const auto& [what, path] : OutputsOf(request)) {
    // ConvertOne has already looked up the table's path, so what this adds is the header and the
    // preview.
    if (const std::optional<std::string> earlier = run.written.Find(path)) {
      throw EConversionRefused("Cannot write the " + what + " to \"" + path +
                               "\": this run already wrote " + *earlier + " there");
    }
    // What comes back is the picture's path as it was given, even where the output reaches the
    // file by another name. That is why it can be compared with this request's own picture below.
    const std::optional<std::string> picture = run.pictures.Find(path);
    // The picture's own outputs are the conversion's to refuse.
    if (!picture || *picture == request.picturePath) continue;
    throw EConversionRefused("Cannot write the " + what + " to \"" + path + "\": it is " +
                             *picture + ", a picture this run converts");
  }
}

Request RequestFor(const ConvertOptions& options, const std::string& picture) {
  Request request;
  request.picturePath = picture;
  // A path given with --output serves one picture at most, which the command line's check has
  // ensured; the same holds for --name below. Otherwise each picture gets a path of its own, with
  // .bin for LVGL's image file and .c for C source.
  request.outputPath =
      options.outputPath.value_or(OutputPath(picture, options.choices.binary ? ".bin" : ".c"));
  request.arrayName = options.arrayName.value_or(DefaultArrayName(picture));
  // The pointer is shared by all requests and is set once the command line is checked for a
  // conversion. ConvertOne and ReportLine dereference it without a test, so a request must not be
  // built from options that only ask for help or a list.
  request.format = options.format;
  request.choices = options.choices;
  request.header = options.header;
  request.mask = options.mask;
  request.preview = options.preview;
  request.frames = options.frames;
  request.transforms = options.transforms;
  return request;
}

// The subject is the picture, or "picture -> output" where a write failed, so that the line names
// the file to look at.
void Report(const std::string& subject, const std::string& message) {
  std::fprintf(stderr, "%s: %s: %s\n", kProgram, subject.c_str(), ErrorBoxText(message).c_str());
}

// Converts one picture and reports it; what it writes joins `run`. Returns whether it went
// well; a report line that standard output cannot take sets `summaryError`.
bool ConvertOne(const Request& request, RunSoFar& run, FILE* summary, int& summaryError) {
  const std::string& picture = request.picturePath;
  const std::string& output = request.outputPath;
  try {
    // CheckRunOutputs would refuse this path too, but as a failure of the picture. Thrown here,
    // the error is reported against the output. Both checks come before Convert, which could
    // already replace the file.
    if (const std::optional<std::string> earlier = run.written.Find(output)) {
      throw EOutputFailed("this run already wrote " + *earlier + " there", output);
    }
    CheckRunOutputs(request, run);
    // Declared outside the inner try, whose handlers only turn write errors into EOutputFailed,
    // because the report and the warnings below still need it.
    Result result;
    try {
      result = Convert(request);
    } catch (const EHeaderFailed& error) {
      // EHeaderFailed is itself an EInOutError, so its handler has to come first; the general one
      // would blame the table's path for the header's failure.
      throw EOutputFailed(WriteFailure(error, error.Path()), error.Path());
    } catch (const EInOutError& error) {
      throw EOutputFailed(WriteFailure(error, output), output);
    }
    for (const auto& [what, path] : OutputsOf(request)) {
      // A preview that failed is not entered, or a later picture would be refused with the claim
      // that this run already wrote it. Adding happens after Convert has returned, so the identity
      // looked up is that of the finished file.
      if (what != "preview" || result.previewFailure.empty())
        run.written.Add(path, "the " + what + " of " + picture);
    }
    // errno is read at once, before the calls that print the warnings can change it. The tables
    // are already written, so the function carries on and only remembers the error.
    if (!Put(ReportLine(request, result), summary)) summaryError = errno;
    for (const std::string& warning : Warnings(*request.format, result)) {
      std::fprintf(stderr, "%s: %s: warning: %s\n", kProgram, picture.c_str(), warning.c_str());
    }
    if (!result.previewFailure.empty()) {
      // The table itself was written and its report line printed, but a picture without the
      // preview it was asked for counts as failed.
      Report(picture, result.previewFailure);
      return false;
    }
    // summaryError is not reset between pictures. Once a report line is lost, this and every later
    // picture returns false, which is how Run's exit status becomes 1.
    return summaryError == 0;
  } catch (const EOutputFailed& error) {
    // The first handler that matches is taken. EOutputFailed is an Exception, so it has to stand
    // before that handler, or the output's path would be missing from the report.
    Report(picture + " -> " + error.Output(), error.Message());
  } catch (const EJPEG& error) {
    Report(picture, JpegFailure(error));
  } catch (const Exception& error) {
    Report(picture, error.Message());
  } catch (const std::bad_alloc&) {
    // bad_alloc derives from std::exception and must be caught before it. Memory running out ends
    // this picture alone; what it held is released on the way here, and the next one may fit.
    Report(picture, "Out of memory");
  } catch (const std::exception& error) {
    Report(picture, error.what());
  }
  return false;
}

int Run(const ConvertOptions& options) {
  // Both vectors are filled in full before the loop that converts. With the check in the middle of
  // that loop, a clash found at the third picture would leave the tables of the first two behind.
  std::vector<Request> requests;
  std::vector<PictureNamePlan> names;
  for (const std::string& picture : options.pictures) {
    requests.push_back(RequestFor(options, picture));
    // The plan needs the number of frames, since with --frames one picture defines several names:
    // NAME_0, NAME_1 and so on.
    names.push_back(NamesOf(requests.back(), PlannedFrames(requests.back())));
  }
  // Two arrays or macros of one name would not link or compile together: nothing is written.
  try {
    CheckRunNames(names);
  } catch (const EConversionRefused& error) {
    // A clash concerns more than one picture, so the line carries no picture as its subject,
    // unlike those of Report.
    std::fprintf(stderr, "%s: %s\n", kProgram, ErrorBoxText(error.Message()).c_str());
    return 1;
  }
  // With the table on standard output, a report line there would end up inside the C source.
  FILE* const summary = options.outputPath == "-" ? stderr : stdout;
  int status = 0;
  int summaryError = 0;
  // One record for the whole run. All pictures join it before the first conversion, so that the
  // first picture's output cannot replace the last picture before it is read.
  RunSoFar run;
  for (const std::string& picture : options.pictures)
    run.pictures.Add(picture, picture);
  // In the command line's order, so where two outputs meet, the earlier picture keeps the file and
  // the later one is refused.
  for (const Request& request : requests) {
    if (!ConvertOne(request, run, summary, summaryError)) status = 1;
  }
  // As with other tools, a report that cannot be written fails the run; the tables stay.
  if (summaryError != 0)
    std::fprintf(stderr, "%s: write error: %s\n", kProgram, SystemReason(summaryError).c_str());
  return status;
}

}  // namespace
}  // namespace quillark

int main(int argc, char** argv) {
  using namespace quillark;
  // No table may take a standard stream's descriptor and then be written as one.
  if (!KeepStandardStreamsOpen()) {
    // Standard error may be the stream that could not be kept open; then this goes nowhere.
    std::fprintf(stderr,
                 "quillark-convert: cannot open /dev/null in place of a closed standard stream\n");
    return 1;
  }
  // Every new page costs the process a fault, which is much of a conversion's time. Keep the
  // memory one stage frees for the next, instead of mapping large blocks afresh and handing
  // them back.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  // 64 << 20 is 67108864 bytes, or 64 MiB. Free memory at the top of the heap goes back to the
  // system only beyond that amount. Both settings come before the options are read and the
  // pictures loaded, so that all of those allocations fall under them.
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  ConvertOptions options;
  try {
    // The program's name is left out; the parser puts one of its own in front.
    options = ParseConvertCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const EUsage& error) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram, error.what(),
                 kProgram);
    // 2 is kept for a command line that is itself wrong, so a script can tell it from a failed
    // conversion, which gives 1.
    return 2;
  } catch (const Exception& error) {
    // A palette file that cannot be read: nothing is written.
    std::fprintf(stderr, "%s: %s\n", kProgram, ErrorBoxText(error.Message()).c_str());
    // The command line was understood and only a file it names failed, hence 1 and no pointer to
    // --help.
    return 1;
  }
  // Where several of these are given, the first in this order wins: help, version, formats,
  // pictures. They must return before Run, because the parser skips its checks for them and leaves
  // options.format null.
  if (options.help) return Print(kProgram, Help());
  if (options.version)
    return Print(kProgram, std::string(kProgram) + " " + QUILLARK_VERSION + "\n");
  if (options.listFormats) return Print(kProgram, FormatList(options.verbose));
  if (options.listPictures) return Print(kProgram, PictureList());
  // Reached only with a format chosen and at least one picture, as the parser refuses a command
  // line without them.
  return Run(options);
}
