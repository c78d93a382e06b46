#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace quillark {

class WriterThread;

// The run-time text file: assign a name, create the file, write text through a buffer, close.
// The first failing statement raises EInOutError and abandons the file.
//
// A named file is written to a temporary file beside it and put in its place only when
// Close() succeeds, so an earlier file of that name survives any failure untouched.
// Names that are not regular files (a terminal, /dev/null, a pipe) are written directly.
// A file longer than one buffer is written by a WriterThread while the next buffer fills.
// Files that belong together close in two steps: Finish() each, then Commit() each, so that
// a failure before the first Commit() leaves all of them as they were. Commit() only renames.
class TextFile {
 public:
  TextFile();
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  void Assign(std::string path);
  void AssignStandardOutput();
  // Creates the file, or truncates it once the file is closed.
  void Rewrite();
  void Write(std::string_view text) {
    if (text.size() <= kBufferSize - used_) {
      // Not memcpy: an empty view may have no data at all (WriteLine() writes one).
      std::copy(text.begin(), text.end(), buffer_.get() + used_);
      used_ += text.size();
    } else {
      WriteThroughFlushes(text);
    }
  }
  // Writes text, then CR LF.
  void WriteLine(std::string_view text = {});
  // Finish(), then Commit().
  void Close();
  // Writes out the buffer and closes the file; a named file stays out of sight until Commit().
  void Finish();
  // Puts a finished file in its place.
  void Commit();
  // Drops the file being written or finished, leaving an earlier file of its name as it was.
  void Abandon() noexcept;

 private:
  // Writes this long take the page cache's larger pages: a few per cent of a large table's
  // conversion, against 64 KiB.
  static constexpr size_t kBufferSize = 256 * 1024;

  void WriteThroughFlushes(std::string_view text);
  // Hands the buffer to the writer thread, or writes it where there is none.
  void Flush();
  // Writes what the buffer holds once the writer thread has written the rest.
  void FlushLast();
  // Releases the file, removes the temporary one and raises the error for `error`.
  [[noreturn]] void Fail(int error);

  std::string path_;
  bool toStandardOutput_ = false;
  int fd_ = -1;
  std::string target_;      // where the text ends up: path_ with its links resolved
  std::string temporary_;   // what is being written; empty when writing to target_ directly
  int watch_ = -1;          // the temporary file's watch against signals
  bool replacing_ = false;  // the temporary file will be renamed over an existing one
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  std::unique_ptr<char[]> spare_;  // the buffer the writer thread writes
  std::unique_ptr<WriterThread> writer_;
};

}  // namespace quillark
