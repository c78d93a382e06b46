#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "window/Form.h"

class QApplication;

namespace quillark {

// The program's application object: its title, its forms, the message loop and the default
// error display. One per process.
class TApplication {
 public:
  // Told why when the window system cannot start (no display answers, no platform loads);
  // it must end the program.
  using NoDisplayReport = void (*)(const std::string& why);

  // Without a report, a window system that cannot start ends the program with its own
  // message and abort().
  TApplication(int& argc, char** argv, NoDisplayReport noDisplay = nullptr);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Whether the environment names a display for windows; asked before an application exists,
  // since the window system cannot start without one.
  static bool DisplayAvailable();

  // Names the program in the task bar and captions the error boxes.
  void SetTitle(std::string title);
  // The desktop entry that describes the program (its name without ".desktop"), by which
  // desktops find the program's name and icon for its windows.
  void SetDesktopEntry(const std::string& id);

  // Creates a form; the first one created is the main form, and closing it ends Run().
  template <typename Form>
  Form& CreateForm() {
    auto form = std::make_unique<Form>();
    Form& created = *form;
    forms_.push_back(std::move(form));
    return created;
  }

  // Shows the main form and runs the message loop until it closes; returns the exit code.
  // `first`, unless empty, is run as an event handler once the form is on the screen.
  int Run(const std::function<void()>& first = {});

  // The default error display: a modal box captioned with the title, with a stop icon, the
  // message and one OK button.
  void ShowException(const std::string& message);

  // The application of this process, or nullptr when there is none.
  static TApplication* Instance() { return instance_; }
  // Called by a form whose window has closed.
  static void FormClosed(const TForm& form);

 private:
  static TApplication* instance_;

  std::unique_ptr<QApplication> qt_;
  std::string title_;
  // Destroyed before the window system goes.
  std::vector<std::unique_ptr<TForm>> forms_;
};

// Runs an event handler. What it throws ends it there and goes to the application's error
// display, so that no error leaves the message loop's dispatch. Returns whether the handler
// ran to its end.
bool HandleEvent(const std::function<void()>& handler);

}  // namespace quillark
