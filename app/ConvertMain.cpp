// quillark-convert: the window's Open and Convert for pictures named on the command line.
#include <malloc.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/ConvertCommandLine.h"
#include "io/Exception.h"
#include "open/OpenPicture.h"
#include "table/ConvertPicture.h"
#include "table/PictureNames.h"
#include "table/TableHeader.h"

namespace quillark {
namespace {

constexpr char kProgram[] = "quillark-convert";

constexpr char kHelp[] =
    "Usage: quillark-convert [-u|--uncompressed] [-n|--name NAME] [-o|--output PATH] "
    "[--header] PICTURE...\n"
    "Converts Windows bitmaps (.bmp) and JPEG pictures into C source: one const uint16_t\n"
    "table of RGB565 pixel words per picture, run-length compressed unless -u is given.\n"
    "\n"
    "  -u, --uncompressed  one word per pixel\n"
    "  -n, --name NAME     the array's name (default: the picture's name as a C identifier)\n"
    "  -o, --output PATH   where the table goes, - for standard output; one PICTURE only\n"
    "                      (default: the picture's folder and name with .c)\n"
    "      --header        also a header beside each table (its name with .h), which\n"
    "                      the table includes and other sources include to use it\n"
    "  -h, --help          show this help and exit\n"
    "      --version       show the version and exit\n"
    "\n"
    "A long option may be shortened to any beginning that names only it (--unc).\n"
    "Prints PICTURE -> OUTPUT: WxH px, N words for each table written (on standard error\n"
    "when the table goes to standard output). Exit status: 0 when every picture was\n"
    "converted, 1 when any failed, 2 for a wrong command line.\n";

// Opens, draws and converts one picture; returns the line that reports it.
std::string Convert(const std::string& picture, const ConvertOptions& options) {
  const DrawnPicture drawn = OpenPicture(picture);
  ConversionRequest request;
  request.picturePath = picture;
  request.outputPath = options.outputPath.value_or(OutputPath(picture));
  request.arrayName = options.arrayName.value_or(DefaultArrayName(picture));
  request.compressed = options.compressed;
  request.width = drawn.width;
  request.height = drawn.height;
  request.header = options.header;
  TextFile file;
  const uint32_t words = ConvertPicture(*drawn.surface, file, request);
  const std::string written = request.header
                                  ? request.outputPath + ", " + HeaderPath(request.outputPath)
                                  : request.outputPath;
  return picture + " -> " + written + ": " + std::to_string(request.width) + "x" +
         std::to_string(request.height) + " px, " + std::to_string(words) + " words\n";
}

void ReportFailure(const std::string& picture, const std::string& message) {
  std::fprintf(stderr, "%s: %s: %s\n", kProgram, picture.c_str(), ErrorBoxText(message).c_str());
}

int Run(const ConvertOptions& options) {
  FILE* const summary = options.outputPath == "-" ? stderr : stdout;
  int status = 0;
  for (const std::string& picture : options.pictures) {
    try {
      std::fputs(Convert(picture, options).c_str(), summary);
      std::fflush(summary);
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
