// Runs the window's Qt Test classes on the offscreen platform, inside the application object
// the program uses: ui_tests CLASS [Qt Test options], or every class when none is named.
#include <QTest>
#include <cstdio>
#include <vector>

#include "tests/support/TempDir.h"
#include "tests/ui/UiTest.h"
#include "window/Application.h"

namespace quillark::testing {

std::map<std::string, UiTestFactory>& UiTests() {
  static std::map<std::string, UiTestFactory> tests;
  return tests;
}

}  // namespace quillark::testing

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings of a run's own, such as the open dialog's view, so that no run finds what an
  // earlier one or the user left.
  const quillark::testing::TempDir settings;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(settings.path().string()));
  quillark::TApplication application(argc, argv);
  application.SetTitle("Quillark");

  std::vector<char*> arguments(argv, argv + argc);
  const auto& tests = quillark::testing::UiTests();
  std::vector<std::string> names;
  if (arguments.size() > 1 && arguments[1][0] != '-') {
    if (tests.count(arguments[1]) == 0) {
      std::fprintf(stderr, "ui_tests: no test class %s\n", arguments[1]);
      return 2;
    }
    names.push_back(arguments[1]);
    arguments.erase(arguments.begin() + 1);
  } else {
    for (const auto& [name, factory] : tests)
      names.push_back(name);
  }
  int failures = 0;
  for (const std::string& name : names) {
    const auto test = tests.at(name)();
    failures += QTest::qExec(test.get(), static_cast<int>(arguments.size()), arguments.data());
  }
  return failures == 0 ? 0 : 1;
}
