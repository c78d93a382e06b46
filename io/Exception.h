#pragma once

#include <stdexcept>
#include <string>

namespace quillark {

// Base of every error the program reports. The message is the text the user sees.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A statement of the run-time text file failed. Code() is the run-time error number.
class EInOutError : public Exception {
 public:
  EInOutError(int code, const std::string& message) : Exception(message), code_(code) {}
  // Maps a system error number to the run-time's number and message.
  static EInOutError FromErrno(int error);
  int Code() const { return code_; }

 private:
  int code_;
};

// A picture file could not be opened for reading.
class EFOpenError : public Exception {
 public:
  EFOpenError(const std::string& path, int error);
};

// A picture file ended where its headers or tables should go on.
class EReadError : public Exception {
 public:
  EReadError() : Exception("Stream read error") {}
};

// The text an error box shows for a message: a "." is added when its last character sorts
// after "." in byte order (a letter or a digit; not ".", a space, ")" or a quotation mark).
std::string ErrorBoxText(const std::string& message);

}  // namespace quillark
