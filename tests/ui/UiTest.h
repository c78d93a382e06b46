#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quillark::testing {

// The Qt Test classes of this program, by name; main runs the one its first argument names.
using UiTestFactory = std::function<std::unique_ptr<QObject>()>;
std::map<std::string, UiTestFactory>& UiTests();

struct UiTestRegistration {
  UiTestRegistration(const char* name, UiTestFactory factory) {
    UiTests().emplace(name, std::move(factory));
  }
};

}  // namespace quillark::testing

#define QUILLARK_UI_TEST(Class)                                             \
  static const ::quillark::testing::UiTestRegistration Class##Registration( \
      #Class, [] { return std::unique_ptr<QObject>(new Class); })
