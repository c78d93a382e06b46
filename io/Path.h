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
// Where a file written under `path` lands: the name its symbolic links lead to, followed
// whether or not the last one's target exists yet. Returns an errno value, or 0.
int FollowLinks(std::string path, std::string& target);
// Writing one name would replace what was written under the other: they lead to one existing
// file, or their links end at the same name in the same folder.
bool SameDestination(const std::string& first, const std::string& second);
// The folder that a file written under `path` would go into, when there is no such folder;
// none when there is one.
std::optional<std::string> MissingFolder(const std::string& path);

}  // namespace quillark
