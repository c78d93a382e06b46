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

// A statement of the run-time text file failed. Code() is the run-time error number,
// SystemError() the system's error number it came from.
class EInOutError : public Exception {
 public:
  EInOutError(int code, const std::string& message, int systemError)
      : Exception(message), code_(code), systemError_(systemError) {}
  // Maps a system error number to the run-time's number and message.
  static EInOutError FromErrno(int error);
  int Code() const { return code_; }
  int SystemError() const { return systemError_; }

 private:
  int code_;
  int systemError_;
};

// A picture file could not be opened for reading, for the system's reason or another one.
class EFOpenError : public Exception {
 public:
  EFOpenError(const std::string& path, int error);
  EFOpenError(const std::string& path, const std::string& reason);
};

// Reading a picture file failed part way through.
class EFReadError : public Exception {
 public:
  EFReadError(const std::string& path, int error);
};

// A picture file ended where its headers or tables should go on.
class EReadError : public Exception {
 public:
  EReadError() : Exception("Stream read error") {}
};

// A picture that no table can describe, an array name that does not compile, or an output
// that would overwrite its own picture or another file of the conversion.
class EConversionRefused : public Exception {
 public:
  using Exception::Exception;
};

// The system's text for an error number, without its trailing spaces and full stops.
std::string SystemReason(int error);

// The text an error box shows for a message: a "." is added when its last character sorts
// after "." in byte order (a letter or a digit; not ".", a space, ")" or a quotation mark).
std::string ErrorBoxText(const std::string& message);

}  // namespace quillark
