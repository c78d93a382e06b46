// quillark-convert: the window's Open and Convert for pictures named on the command line.
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/ConvertCommandLine.h"
#include "io/Exception.h"
#include "io/Path.h"
#include "open/OpenPicture.h"
#include "preview/PreviewFile.h"
#include "table/CompressedLength.h"
#include "table/ConvertPicture.h"
#include "table/MaskWriter.h"
#include "table/PictureNames.h"
#include "table/TableHeader.h"

namespace quillark {
namespace {

constexpr char kProgram[] = "quillark-convert";

constexpr char kHelp[] =
    "Usage: quillark-convert [-u|--uncompressed] [-n|--name NAME] [-o|--output PATH] [--header]\n"
    "                        [--swap-bytes] [--dither KIND] [--preview] [--background COLOUR]\n"
    "                        [--mask] PICTURE...\n"
    "Converts Windows bitmaps (.bmp), PNG (.png) and JPEG pictures into C source: one\n"
    "const uint16_t table of RGB565 pixel words per picture, run-length compressed unless\n"
    "-u is given.\n"
    "\n"
    "  -u, --uncompressed       one word per pixel\n"
    "  -n, --name NAME          the array's name (default: the picture's name as a C\n"
    "                           identifier)\n"
    "  -o, --output PATH        where the table goes, - for standard output; one PICTURE\n"
    "                           only (default: the picture's folder and name with .c)\n"
    "      --header             also a header beside each table (its name with .h), which\n"
    "                           the table includes and other sources include to use it\n"
    "      --swap-bytes         exchange each pixel word's bytes (0xF800 becomes 0x00F8), for\n"
    "                           firmware that sends a table's bytes as they lie in memory\n"
    "      --dither KIND        dither the colours to RGB565: ordered (8x8 Bayer) or\n"
    "                           diffusion (Floyd-Steinberg); default: none, the low bits are\n"
    "                           dropped\n"
    "      --preview            also a PNG beside each table (its name with -preview.png):\n"
    "                           its pixels as the firmware reads them back, as a panel shows\n"
    "                           them\n"
    "      --background COLOUR  what transparent pixels are composited onto: #RRGGBB or\n"
    "                           RRGGBB in hexadecimal (default: #FFFFFF, white)\n"
    "      --mask               after the table, the array NAME_mask: one bit a pixel,\n"
    "                           1 where alpha >= 128, rows padded to whole bytes\n"
    "  -h, --help               show this help and exit\n"
    "      --version            show the version and exit\n"
    "\n"
    "A long option may be shortened to any beginning that names only it (--unc).\n"
    "Prints PICTURE -> OUTPUT: WxH px, N words for each table written, with M mask bytes\n"
    "after --mask (on standard error when the table goes to standard output), and for a\n"
    "dithered compressed table how many words dithering added. Exit status: 0 when every\n"
    "picture was converted, 1 when any failed, 2 for a wrong command line.\n";

void CheckPreviewIsNotThePicture(const std::string& picture, const std::string& preview) {
  if (preview == picture || SameFile(preview, picture)) {
    throw EConversionRefused("Cannot write the preview to \"" + preview +
                             "\": it is the picture itself");
  }
}

// How many words dithering added to a compressed table of `words`, for the report line.
std::string DitheringCost(const DrawnPicture& drawn, uint32_t words) {
  const int64_t added =
      int64_t{words} - CompressedLength(*drawn.surface, drawn.width, drawn.height, Dither::None);
  return " (dithering: " + std::string(added >= 0 ? "+" : "") + std::to_string(added) + ")";
}

// Opens, draws and converts one picture, writes its preview when asked, and reports on
// `summary` what was written; when the preview fails, the table is reported before the error.
void Convert(const std::string& picture, const ConvertOptions& options, FILE* summary) {
  OpenOptions open;
  if (options.background) open.background = *options.background;
  const DrawnPicture drawn = OpenPicture(picture, open);
  ConversionRequest request;
  request.picturePath = picture;
  request.outputPath = options.outputPath.value_or(OutputPath(picture));
  request.arrayName = options.arrayName.value_or(DefaultArrayName(picture));
  request.compressed = options.compressed;
  request.width = drawn.width;
  request.height = drawn.height;
  request.header = options.header;
  request.swapBytes = options.swapBytes;
  request.dither = options.dither;
  request.mask = options.mask;
  const std::string preview = PreviewPath(request.outputPath);
  if (options.preview) CheckPreviewIsNotThePicture(picture, preview);
  TextFile file;
  std::vector<PixelWord> table;
  const uint32_t words = ConvertPicture(*drawn.surface, file, request,
                                        options.preview ? &table : nullptr, drawn.alpha);
  std::string written = request.header ? request.outputPath + ", " + HeaderPath(request.outputPath)
                                       : request.outputPath;
  const auto report = [&] {
    std::string line = picture + " -> " + written + ": " + std::to_string(request.width) + "x" +
                       std::to_string(request.height) + " px, " + std::to_string(words) + " words";
    if (request.mask) {
      line += ", " + std::to_string(MaskBytes(request.width, request.height)) + " mask bytes";
    }
    if (request.compressed && request.dither != Dither::None) line += DitheringCost(drawn, words);
    std::fputs((line + "\n").c_str(), summary);
    std::fflush(summary);
  };
  if (options.preview) {
    try {
      WritePreview(preview, table, request.compressed, request.swapBytes, file);
    } catch (const Exception&) {
      report();
      throw;
    }
    written += ", " + preview;
  }
  report();
}

void ReportFailure(const std::string& picture, const std::string& message) {
  std::fprintf(stderr, "%s: %s: %s\n", kProgram, picture.c_str(), ErrorBoxText(message).c_str());
}

int Run(const ConvertOptions& options) {
  FILE* const summary = options.outputPath == "-" ? stderr : stdout;
  int status = 0;
  for (const std::string& picture : options.pictures) {
    try {
      Convert(picture, options, summary);
    } catch (const Exception& error) {
      ReportFailure(picture, error.Message());
      status = 1;
    } catch (const std::exception& error) {
      ReportFailure(picture, error.what());
      status = 1;
    }
  }
  return status;
}

}  // namespace
}  // namespace quillark

int main(int argc, char** argv) {
  using namespace quillark;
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
  if (options.help) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (options.version) {
    std::printf("%s %s\n", kProgram, QUILLARK_VERSION);
    return 0;
  }
  return Run(options);
}
