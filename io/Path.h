#pragma once

#include <string>
#include <string_view>

namespace quillark {

// Everything after the path's last "/".
std::string_view FileName(std::string_view path);
// Everything up to and including the path's last "/"; empty when it has none.
std::string_view FolderPart(std::string_view path);
// The folder a file lies in, as the system names it: "." for a bare name, "/" at the root.
std::string FolderOf(std::string_view path);
// Both names lead to one existing file, whatever links and folders they go through.
bool SameFile(const std::string& first, const std::string& second);

}  // namespace quillark
