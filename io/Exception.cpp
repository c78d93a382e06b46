/*
 * Builds the texts and codes of errors: system error numbers become run-time codes and messages,
 * and paths and reasons become sentences about a picture file that cannot be opened or read.
 */
#include "io/Exception.h"

#include <cerrno>
#include <cstring>

namespace quillark {

EInOutError EInOutError::FromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return {3, "Invalid filename", error};
    case ENAMETOOLONG:
      return {3, "Invalid filename: the name is too long for the file system", error};
    case EMFILE:
    case ENFILE:
      return {4, "Too many open files", error};
    case EACCES:
    case EPERM:
    case EISDIR:
      return {5, "File access denied", error};
    case EROFS:
      return {5, "File access denied: the file system is read-only", error};
    case ENOSPC:
    case EDQUOT:
      return {112, "I/O error 112", error};
    // Any other number is its own code: EFBIG, 27 on Linux, gives code 27 and "I/O error 27".
    default:
      return {error, "I/O error " + std::to_string(error), error};
  }
}

std::string SystemReason(int error) {
  std::string text = std::strerror(error);
  // Testing for empty first keeps back() off an empty string when the whole text is stripped.
  while (!text.empty() && (text.back() == ' ' || text.back() == '.'))
    text.pop_back();
  return text;
}

std::string ErrorBoxText(const std::string& message) {
  // The cast makes bytes from 0x80 up, as in UTF-8 letters, sort after "." even where char is
  // signed.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

EFOpenError::EFOpenError(const std::string& path, int error)
    : EFOpenError(path, SystemReason(error)) {}

EFOpenError::EFOpenError(const std::string& path, const std::string& reason)
    : Exception("Cannot open file \"" + path + "\". " + reason) {}

EFReadError::EFReadError(const std::string& path, int error)
    : Exception("Cannot read file \"" + path + "\". " + SystemReason(error)) {}

}  // namespace quillark
