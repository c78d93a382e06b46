#include "io/Exception.h"

#include <cerrno>
#include <cstring>

namespace quillark {

EInOutError EInOutError::FromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return {3, "Invalid filename"};
    case EMFILE:
    case ENFILE:
      return {4, "Too many open files"};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return {5, "File access denied"};
    case ENOSPC:
    case EDQUOT:
      return {112, "I/O error 112"};
    default:
      return {error, "I/O error " + std::to_string(error)};
  }
}

namespace {

// The system's reason text without its trailing spaces and full stops.
std::string Reason(int error) {
  std::string text = std::strerror(error);
  while (!text.empty() && (text.back() == ' ' || text.back() == '.'))
    text.pop_back();
  return text;
}

}  // namespace

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

EFOpenError::EFOpenError(const std::string& path, int error)
    : Exception("Cannot open file \"" + path + "\". " + Reason(error)) {}

}  // namespace quillark
