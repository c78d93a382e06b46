#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillark {

// Everything after the path's last "/".
std::string_view FileName(std::string_view path);
// Everything up to and including the path's last "/"; empty when it has none.
std::string_view FolderPart(std::string_view path);
// What tells one file from another: its device and inode.
struct FileId {
  uint64_t device = 0;
  uint64_t inode = 0;
  auto operator<=>(const FileId&) const = default;
};

// The file a name leads to, whatever links and folders it goes through; none when there is no
// such file.
std::optional<FileId> FileIdOf(const std::string& path);
// The file that standard output writes to; none when it is closed.
std::optional<FileId> StandardOutputId();
// Both names lead to one existing file, whatever links and folders they go through.
bool SameFile(const std::string& first, const std::string& second);

}  // namespace quillark
