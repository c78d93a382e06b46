#pragma once

#include <sys/types.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace quillark {

// The run-time text file: assign a name, create the file, write text through a buffer, close.
// The first failing statement raises EInOutError and abandons the file.
//
// A named file is written to a temporary file beside it and put in its place only when
// Close() succeeds, so an earlier file of that name survives any failure untouched.
// Names that are not regular files (a terminal, /dev/null, a pipe) are written directly.
// On ext4 the temporary file's blocks are allocated ahead of its text and the spare ones
// given back when it is finished: a file with blocks still to allocate, renamed over another,
// is written out to the disk there and then, which took a third of a large table's conversion.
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
  static constexpr off_t kLeastReserve = 1024 * 1024;

  void WriteThroughFlushes(std::string_view text);
  // Allocates the temporary file's blocks up to `end` at least, and further ahead when
  // `ahead`; where the file system cannot, the text is written without.
  void Reserve(off_t end, bool ahead) noexcept;
  void Flush();
  // Releases the file, removes the temporary one and raises the error for `error`.
  [[noreturn]] void Fail(int error);

  std::string path_;
  bool toStandardOutput_ = false;
  int fd_ = -1;
  std::string target_;     // where the text ends up: path_ with its links resolved
  std::string temporary_;  // what is being written; empty when writing to target_ directly
  int watch_ = -1;         // the temporary file's watch against signals
  std::unique_ptr<char[]> buffer_;
  size_t used_ = 0;
  off_t written_ = 0;       // bytes written to the file
  off_t reserved_ = 0;      // of the temporary file allocated: a file may take more, never less
  bool reserving_ = false;  // whether to allocate the temporary file's blocks ahead
  bool trim_ = false;       // whether some blocks past the text may be allocated
};

}  // namespace quillark
