// The window program: one dialog window to open a picture and convert it to a C table.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "io/StandardStreams.h"
#include "ui/Form1.h"
#include "window/Application.h"

namespace {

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
  if (!quillark::KeepStandardStreamsOpen()) return 1;
  if (!quillark::TApplication::DisplayAvailable()) {
    NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  quillark::TApplication application(argc, argv, NoDisplay);
  application.SetTitle("Quillark");
  application.CreateForm<quillark::TForm1>();
  return application.Run();
}
