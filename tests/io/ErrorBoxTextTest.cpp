/*
 * Pins down which endings make ErrorBoxText add a full stop: a letter, digit or slash gets one,
 * while a full stop, space, closing bracket, quotation mark or empty message comes back unchanged.
 */
#include <gtest/gtest.h>

#include "io/Exception.h"

namespace quillark {
namespace {

struct BoxCase {
  const char* message;
  const char* shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the message for a failing case
// instead of the struct's raw bytes.
void PrintTo(const BoxCase& c, std::ostream* out) {
  *out << c.message;
}

class ErrorBoxTextTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ErrorBoxTextTest, AddsAFullStopAfterALetterOrDigit) {
  EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextTest,
    ::testing::Values(BoxCase{"Invalid filename", "Invalid filename."},
                      BoxCase{"I/O error 112", "I/O error 112."},
                      BoxCase{"JPEG error #53", "JPEG error #53."},
                      BoxCase{"Ends with a stop.", "Ends with a stop."},
                      BoxCase{"Ends with a space ", "Ends with a space "},
                      BoxCase{"Ends with (a bracket)", "Ends with (a bracket)"},
                      BoxCase{"Ends with \"a quote\"", "Ends with \"a quote\""},
                      BoxCase{"Ends with a slash/", "Ends with a slash/."}, BoxCase{"", ""}));

}  // namespace
}  // namespace quillark
