// quillark-convert: the window's Open and Convert for pictures named on the command line.
#include <malloc.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ConvertCommandLine.h"
#include "app/StandardOutput.h"
#include "io/Exception.h"
#include "io/Path.h"
#include "io/StandardStreams.h"
#include "jpeg/JpegError.h"
#include "jpeg/JpegErrorMeaning.h"
#include "convert/LvglConversion.h"
#include "open/OpenPicture.h"
#include "preview/PreviewFile.h"
#include "convert/ConvertPicture.h"
#include "format/MaskRows.h"
#include "cnames/PictureNames.h"
#include "emit/TableHeader.h"
#include "format/TableLayout.h"

namespace quillark {
namespace {

constexpr char kProgram[] = "quillark-convert";

constexpr char kHelp[] =
    "Usage: quillark-convert [-u|--uncompressed] [-n|--name NAME] [-o|--output PATH] [--header]\n"
    "                        [--extended] [--swap-bytes] [--dither KIND] [--format KIND]\n"
    "                        [--threshold T] [--invert] [--preview] [--background COLOUR]\n"
    "                        [--mask] [--lvgl VERSION] PICTURE...\n"
    "Converts Windows bitmaps (.bmp), PNG (.png) and JPEG pictures into C source: one\n"
    "const uint16_t table of RGB565 pixel words per picture, run-length compressed unless\n"
    "-u is given, or with --format a const uint8_t array for a monochrome or greyscale panel,\n"
    "or of indices into a palette; with --lvgl, an image of LVGL 8 or 9 in one of its colour\n"
    "formats.\n"
    "\n"
    "  -u, --uncompressed       one word per pixel\n"
    "  -n, --name NAME          the array's name (default: the picture's name as a C\n"
    "                           identifier)\n"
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
    "      --format KIND        rgb565 (default); for monochrome and greyscale panels, grey\n"
    "                           levels from each pixel's luma: mono or xbm (1 bit a pixel,\n"
    "                           the leftmost in the top or bottom bit), pages (SSD1306 and\n"
    "                           SH1106 pages), grey2, grey4 or grey8 (2, 4 or 8 bits a pixel);\n"
    "                           index1, index2, index4 or index8: indices into a palette of\n"
    "                           RGB565 words (NAME_palette) chosen for the picture; rgb332:\n"
    "                           a byte a pixel, RRRGGGBB\n"
    "      --threshold T        mono, xbm and pages: a pixel is 1 where its luma is at least\n"
    "                           T, 0 to 256 (default 128)\n"
    "      --invert             the level formats: level k becomes the last level minus k,\n"
    "                           for panels where 1 is dark\n"
    "      --preview            also a PNG beside each table (its name with -preview.png):\n"
    "                           its pixels as the firmware reads them back, as a panel shows\n"
    "                           them\n"
    "      --background COLOUR  what transparent pixels are composited onto: #RRGGBB or\n"
    "                           RRGGBB in hexadecimal (default: #FFFFFF, white)\n"
    "      --mask               after the table, the array NAME_mask: one bit a pixel,\n"
    "                           1 where alpha >= 128, rows padded to whole bytes\n"
    "      --lvgl VERSION       instead of the table, an LVGL 8 or 9 image: the data array\n"
    "                           NAME_map and its descriptor NAME; --format then names\n"
    "                           LVGL's colour format in lower case. LVGL 9: rgb565\n"
    "                           (default; RGB565_SWAPPED with --swap-bytes), rgb565a8,\n"
    "                           rgb888, argb8888, xrgb8888, l8, a1, a2, a4, a8, i1, i2, i4\n"
    "                           or i8. LVGL 8: true_color (default) or true_color_alpha,\n"
    "                           16-bit colour, LV_COLOR_16_SWAP as --swap-bytes says;\n"
    "                           indexed_1bit to indexed_8bit, alpha_1bit to alpha_8bit\n"
    "  -h, --help               show this help and exit\n"
    "      --version            show the version and exit\n"
    "\n"
    "A long option may be shortened to any beginning that names only it (--unc).\n"
    "Prints PICTURE -> OUTPUT: WxH px, N words (N bytes with --format or --lvgl, then C\n"
    "colours for a palette) for each table written, with M mask bytes after --mask (on\n"
    "standard error when the table goes to standard output), and for a dithered compressed\n"
    "table how many words dithering added.\n"
    "Exit status: 0 when every picture was converted, 1 when any failed, 2 for a wrong\n"
    "command line.\n";

// avr-gcc allows no object over 32767 bytes in an AVR's program memory; the longest table of
// words that fits one.
constexpr uint32_t kLongestAvrObject = 32'767;
constexpr uint32_t kLongestAvrTable = kLongestAvrObject / 2;

// A conversion whose table or header could not be written; the report names that output.
class EOutputFailed : public Exception {
 public:
  EOutputFailed(const std::string& message, std::string output)
      : Exception(message), output_(std::move(output)) {}
  const std::string& Output() const { return output_; }

 private:
  std::string output_;
};

// The message of a failed write of `path`, with the system's reason where it is a bare number
// and the folder where it is missing.
std::string WriteFailure(const EInOutError& error, const std::string& path) {
  if (error.SystemError() == ENOENT) {
    if (const std::optional<std::string> folder = MissingFolder(path)) {
      return error.Message() + ": the folder \"" + *folder + "\" does not exist";
    }
  }
  if (error.Message() != "I/O error " + std::to_string(error.Code())) return error.Message();
  return error.Message() + " (" + SystemReason(error.SystemError()) + ")";
}

// The decoder's message number, and what it means.
std::string JpegFailure(const EJPEG& error) {
  const std::string_view meaning = JpegErrorMeaning(error.Code());
  return meaning.empty() ? error.Message() : error.Message() + ": " + std::string(meaning);
}

// How many words dithering added to a compressed table of `words` that would have had
// `undithered` words, for the report line.
std::string DitheringCost(uint32_t words, uint32_t undithered) {
  const int64_t added = int64_t{words} - int64_t{undithered};
  return " (dithering: " + std::string(added >= 0 ? "+" : "") + std::to_string(added) + ")";
}

// What the user may not expect of a table that was written.
std::vector<std::string> Warnings(const TGraphic& picture, const ConversionRequest& request,
                                  uint32_t words) {
  std::vector<std::string> warnings;
  if (const std::string warning = picture.Warning(); !warning.empty()) warnings.push_back(warning);
  if (words > kLongestAvrTable) {
    warnings.push_back("the table's " + std::to_string(words) +
                       " words do not fit one object in an AVR's program memory (avr-gcc "
                       "allows at most 32767 bytes, 16383 words)");
  }
  const TableLayout plain(request.width, request.height, /*compressed=*/false, request.swapBytes,
                          request.extended);
  const uint64_t plainWords =
      uint64_t{static_cast<uint32_t>(request.width)} * static_cast<uint32_t>(request.height) +
      static_cast<uint32_t>(plain.HeaderWords());
  if (request.compressed && words >= plainWords) {
    warnings.push_back("the compressed table (" + std::to_string(words) +
                       " words) is not shorter than the plain one would be (" +
                       std::to_string(plainWords) + " words, with -u)");
  }
  return warnings;
}

// Files this run knows, by name and by file, each with what it is (a picture of the run, or
// what was written there).
class KnownFiles {
 public:
  std::optional<std::string> Find(const std::string& path) const {
    if (const auto named = byName_.find(path); named != byName_.end()) return named->second;
    if (const std::optional<FileId> id = FileIdOf(path)) {
      if (const auto file = byFile_.find(*id); file != byFile_.end()) return file->second;
    }
    return std::nullopt;
  }
  void Add(const std::string& path, const std::string& what) {
    byName_.emplace(path, what);
    if (const std::optional<FileId> id = FileIdOf(path)) byFile_.emplace(*id, what);
  }

 private:
  std::map<std::string, std::string> byName_;
  std::map<FileId, std::string> byFile_;
};

// What the run has done so far, which a later picture may not undo.
struct RunSoFar {
  KnownFiles pictures;  // every picture of the run, by its path
  KnownFiles written;   // each output written, with what it holds ("the header of logo.png")
  std::map<std::string, std::string> guards;  // each header's guard, with whose it is
};

// Refuses a preview that would take the place of the picture, its table or its header, and
// any output that would take the place of another picture of the run or of an output that the
// run wrote: each is the user's, and a picture not converted yet would be read after it was
// replaced.
void CheckOutputs(const ConversionRequest& request, const std::optional<std::string>& preview,
                  const RunSoFar& run) {
  std::vector<std::pair<std::string, std::string>> outputs;
  if (request.outputPath != "-") outputs.emplace_back("table", request.outputPath);
  if (request.header) outputs.emplace_back("header", HeaderPath(request.outputPath));
  if (preview) {
    CheckNotOverwriting("preview", *preview, "picture", request.picturePath);
    for (const auto& [what, path] : outputs)
      CheckNotOverwriting("preview", *preview, what, path);
    outputs.emplace_back("preview", *preview);
  }
  for (const auto& [what, path] : outputs) {
    if (const std::optional<std::string> earlier = run.written.Find(path)) {
      throw EConversionRefused("Cannot write the " + what + " to \"" + path +
                               "\": this run already wrote " + *earlier + " there");
    }
    const std::optional<std::string> picture = run.pictures.Find(path);
    // The picture's own table and header are ConvertPicture's to refuse.
    if (!picture || *picture == request.picturePath) continue;
    throw EConversionRefused("Cannot write the " + what + " to \"" + path + "\": it is " +
                             *picture + ", a picture this run converts");
  }
}

// Refuses a header whose guard and macros another header of the run has: arrays whose names
// differ only in case, or in a trailing "_", share them.
void CheckGuardIsFree(const ConversionRequest& request, const RunSoFar& run) {
  const std::string guard = HeaderGuard(request.arrayName);
  const auto taken = run.guards.find(guard);
  if (taken == run.guards.end()) return;
  throw EConversionRefused("Cannot give the array \"" + request.arrayName +
                           "\" a header: its guard " + guard + " and its macros are those of " +
                           taken->second);
}

// Told the report line and the warnings of a table once it is written.
using Converted =
    std::function<void(const std::string& line, const std::vector<std::string>& warnings)>;

// Converts one picture into an LVGL image at `output`; what it writes joins `run`.
void ConvertLvgl(const std::string& picture, const std::string& output,
                 const ConvertOptions& options, RunSoFar& run, const Converted& converted) {
  LvglRequest request;
  request.picturePath = picture;
  request.outputPath = output;
  request.arrayName = options.arrayName.value_or(DefaultArrayName(picture));
  request.format = options.lvglFormat;
  request.swapBytes = options.swapBytes;
  request.dither = options.dither;
  if (options.background) request.background = *options.background;
  ConversionRequest table;
  table.picturePath = picture;
  table.outputPath = output;
  CheckOutputs(table, std::nullopt, run);
  TextFile file;
  LvglResult result;
  try {
    result = ConvertToLvgl(request, file);
  } catch (const EInOutError& error) {
    throw EOutputFailed(WriteFailure(error, output), output);
  }
  if (output != "-") run.written.Add(output, "the image of " + picture);
  std::vector<std::string> warnings;
  if (!result.warning.empty()) warnings.push_back(result.warning);
  converted(picture + " -> " + output + ": " + std::to_string(result.width) + "x" +
                std::to_string(result.height) + " px, " + std::to_string(result.bytes) + " bytes\n",
            warnings);
}

// What the user may not expect of a level table that was written.
std::vector<std::string> LevelWarnings(const TGraphic& picture, size_t bytes) {
  std::vector<std::string> warnings;
  if (const std::string warning = picture.Warning(); !warning.empty()) warnings.push_back(warning);
  if (bytes > kLongestAvrObject) {
    warnings.push_back("the table's " + std::to_string(bytes) +
                       " bytes do not fit one object in an AVR's program memory (avr-gcc "
                       "allows at most 32767 bytes)");
  }
  return warnings;
}

// Opens and converts one picture into `output` and writes its preview when asked; when the
// preview fails, the table is reported before the error. What it writes joins `run`.
void Convert(const std::string& picture, const std::string& output, const ConvertOptions& options,
             RunSoFar& run, const Converted& converted) {
  if (options.lvgl) return ConvertLvgl(picture, output, options, run, converted);
  OpenOptions open;
  if (options.background) open.background = *options.background;
  // A grey JPEG dithered to 236 levels first would be dithered twice.
  open.ditherGreyJpeg = options.format == nullptr && options.indexFormat == nullptr;
  const Extent size = PictureSize(picture, open);
  ConversionRequest request;
  request.picturePath = picture;
  request.outputPath = output;
  request.arrayName = options.arrayName.value_or(DefaultArrayName(picture));
  request.compressed = options.compressed;
  request.width = size.width;
  request.height = size.height;
  request.header = options.header;
  request.extended = options.extended;
  request.swapBytes = options.swapBytes;
  request.dither = options.dither;
  request.mask = options.mask;
  request.format = options.format;
  request.threshold = options.threshold.value_or(request.threshold);
  request.invert = options.invert;
  request.indexFormat = options.indexFormat;
  const std::string preview = PreviewPath(output);
  if (request.header) CheckGuardIsFree(request, run);
  CheckOutputs(request, options.preview ? std::optional(preview) : std::nullopt, run);
  // Before the reader takes what the whole picture needs; ConvertPicture checks it too.
  CheckTableSize(size.width, size.height);
  const std::unique_ptr<TGraphic> reader = OpenForConversion(picture, size, open);
  const LevelFormat* const levels = request.format;
  const IndexFormat* const indices = request.indexFormat;
  const bool bytes = levels != nullptr || indices != nullptr;
  const bool ditheringCost = !bytes && request.compressed && request.dither != Dither::None;
  TextFile file;
  // An RGB565 table's preview is made from its words as they are written; a level or index
  // table's from its bytes once written.
  std::optional<PreviewFile> shown;
  if (options.preview && indices == nullptr && levels == nullptr) {
    shown.emplace(preview, request.width, request.height, request.compressed, request.swapBytes);
  }
  std::vector<uint8_t> levelTable;  // a level table's bytes, for its preview
  IndexedTable indexTable;          // an index table's palette, and its bytes for its preview
  indexTable.keepBytes = options.preview;
  size_t length = 0;  // in words, or in bytes for a level or index table
  uint32_t undithered = 0;
  try {
    if (indices != nullptr) {
      length = ConvertIndexedPicture(*reader, file, request, indexTable);
    } else if (levels != nullptr) {
      length = ConvertLevelPicture(*reader, file, request, options.preview ? &levelTable : nullptr);
    } else {
      length = ConvertPicture(*reader, file, request, shown ? &*shown : nullptr,
                              ditheringCost ? &undithered : nullptr);
    }
  } catch (const EHeaderFailed& error) {
    throw EOutputFailed(WriteFailure(error, error.Path()), error.Path());
  } catch (const EInOutError& error) {
    throw EOutputFailed(WriteFailure(error, output), output);
  }
  if (output != "-") run.written.Add(output, "the table of " + picture);
  if (request.header) {
    run.written.Add(HeaderPath(output), "the header of " + picture);
    run.guards.emplace(HeaderGuard(request.arrayName),
                       "the array \"" + request.arrayName + "\" of " + picture);
  }
  std::string written = request.header ? output + ", " + HeaderPath(output) : output;
  const auto report = [&] {
    std::string line = picture + " -> " + written + ": " + std::to_string(request.width) + "x" +
                       std::to_string(request.height) + " px, " + std::to_string(length) +
                       (bytes ? " bytes" : " words");
    if (indices != nullptr && indices->paletted)
      line += ", " + std::to_string(indexTable.palette.size()) + " colours";
    if (request.mask) {
      line += ", " + std::to_string(MaskBytes(request.width, request.height)) + " mask bytes";
    }
    if (ditheringCost) line += DitheringCost(static_cast<uint32_t>(length), undithered);
    converted(line + "\n", bytes ? LevelWarnings(*reader, length)
                                 : Warnings(*reader, request, static_cast<uint32_t>(length)));
  };
  if (options.preview) {
    try {
      if (indices != nullptr) {
        WriteIndexPreview(preview, indexTable.bytes, indexTable.palette, *indices, request.width,
                          request.height);
      } else if (levels != nullptr) {
        WriteLevelPreview(preview, levelTable, *levels, request.width, request.height,
                          request.invert);
      } else {
        shown->Finish();
      }
      run.written.Add(preview, "the preview of " + picture);
    } catch (const Exception&) {
      report();
      throw;
    }
    written += ", " + preview;
  }
  report();
}

void Report(const std::string& subject, const std::string& message) {
  std::fprintf(stderr, "%s: %s: %s\n", kProgram, subject.c_str(), ErrorBoxText(message).c_str());
}

int Run(const ConvertOptions& options) {
  FILE* const summary = options.outputPath == "-" ? stderr : stdout;
  int status = 0;
  int summaryError = 0;
  RunSoFar run;
  for (const std::string& picture : options.pictures)
    run.pictures.Add(picture, picture);
  for (const std::string& picture : options.pictures) {
    const std::string output = options.outputPath.value_or(OutputPath(picture));
    try {
      if (const std::optional<std::string> earlier = run.written.Find(output)) {
        throw EOutputFailed("this run already wrote " + *earlier + " there", output);
      }
      Convert(picture, output, options, run,
              [&](const std::string& line, const std::vector<std::string>& warnings) {
                if (!Put(line, summary)) {
                  summaryError = errno;
                  status = 1;
                }
                for (const std::string& warning : warnings) {
                  std::fprintf(stderr, "%s: %s: warning: %s\n", kProgram, picture.c_str(),
                               warning.c_str());
                }
              });
    } catch (const EOutputFailed& error) {
      Report(picture + " -> " + error.Output(), error.Message());
      status = 1;
    } catch (const EJPEG& error) {
      Report(picture, JpegFailure(error));
      status = 1;
    } catch (const Exception& error) {
      Report(picture, error.Message());
      status = 1;
    } catch (const std::bad_alloc&) {
      Report(picture, "Out of memory");
      status = 1;
    } catch (const std::exception& error) {
      Report(picture, error.what());
      status = 1;
    }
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
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  ConvertOptions options;
  try {
    options = ParseConvertCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const EUsage& error) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram, error.what(),
                 kProgram);
    return 2;
  }
  if (options.help) return Print(kProgram, kHelp);
  if (options.version)
    return Print(kProgram, std::string(kProgram) + " " + QUILLARK_VERSION + "\n");
  return Run(options);
}
