// The window program: one dialog window to open a picture and convert it to a C table.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/StandardOutput.h"
#include "io/StandardStreams.h"
#include "ui/Form1.h"
#include "window/Application.h"

namespace {

constexpr char kHelp[] =
    "Usage: quillark [-h|--help] [--version] [PICTURE]\n"
    "Opens the Quillark window: open a Windows bitmap (.bmp), a PNG (.png) or a JPEG picture,\n"
    "see it, name its table and convert it into C source, one const uint16_t table of RGB565\n"
    "pixel words. A PICTURE named on the command line is opened at once.\n"
    "Needs a display; quillark-convert does the same conversion from the command line.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n";

[[noreturn]] void NoDisplay(const std::string& why) {
  std::fprintf(stderr,
               "quillark: no display to show the window on (%s); quillark-convert converts "
               "pictures without one\n",
               why.c_str());
  // Also called from inside the window system's start, of which nothing can be taken down.
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  // No table may take a standard stream's descriptor.
  if (!quillark::KeepStandardStreamsOpen()) {
    // Standard error may be the stream that could not be kept open; then this goes nowhere.
    std::fprintf(stderr, "quillark: cannot open /dev/null in place of a closed standard stream\n");
    return 1;
  }
  // Answered before the window system starts, so that they work without a display. Other
  // arguments are the window system's own (-platform, -display and the like).
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "-h" || argument == "--help") return quillark::Print("quillark", kHelp);
    if (argument == "--version") {
      return quillark::Print("quillark", std::string("quillark ") + QUILLARK_VERSION + "\n");
    }
  }
  if (!quillark::TApplication::DisplayAvailable()) {
    NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  quillark::TApplication application(argc, argv, NoDisplay);
  application.SetTitle("Quillark");
  application.SetDesktopEntry("io.github.quillark.Quillark");
  auto& form = application.CreateForm<quillark::TForm1>();
  // What the window system has left of the arguments: the picture to open.
  if (argc > 2) {
    std::fprintf(stderr, "quillark: open one picture at a time\n");
    return 2;
  }
  if (argc == 1) return application.Run();
  const std::string picture = argv[1];
  return application.Run([&form, picture] { form.OpenFile(picture); });
}
