/*
 * Writes text to a stream and flushes it at once, so that a full disk shows up as a failure here
 * and not unseen at exit.
 */
#include "app/StandardOutput.h"

#include <cerrno>

#include "io/Exception.h"

namespace quillark {

bool Put(const std::string& text, FILE* stream) {
  const bool written = std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0;
  // The stream's error flag would otherwise stay set for later callers.
  if (!written) std::clearerr(stream);
  return written;
}

int Print(std::string_view program, const std::string& text) {
  if (Put(text, stdout)) return 0;
  const std::string reason = SystemReason(errno);
  std::fprintf(stderr, "%.*s: write error: %s\n", static_cast<int>(program.size()), program.data(),
               reason.c_str());
  return 1;
}

}  // namespace quillark
