#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quillark {

// Writes and flushes text; false, with errno set, when it does not reach the stream.
bool Put(const std::string& text, FILE* stream);

// Writes help or a version to standard output, which must take them: 0, or 1 after
// "PROGRAM: write error: REASON" on standard error.
int Print(std::string_view program, const std::string& text);

}  // namespace quillark
