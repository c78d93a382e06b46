// The window program: one dialog window to open a picture and convert it to a C table.
#include <cstdio>

#include "ui/Form1.h"
#include "window/Application.h"

int main(int argc, char** argv) {
  if (!quillark::TApplication::DisplayAvailable()) {
    std::fputs(
        "quillark: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is "
        "set); quillark-convert converts pictures without one\n",
        stderr);
    return 1;
  }
  quillark::TApplication application(argc, argv);
  application.SetTitle("Quillark");
  application.CreateForm<quillark::TForm1>();
  return application.Run();
}
