/*
 * Gathers the level formats into one ordered list, which also serves the lookup by name.
 */
#include <algorithm>

#include "format/LevelFormat.h"

namespace quillark {
namespace {

// A new format must be added here to be listed or found.
constexpr const LevelFormat* kFormats[] = {&kMonoFormat,  &kXbmFormat,   &kPagesFormat,
                                           &kGrey2Format, &kGrey4Format, &kGrey8Format};

}  // namespace

std::span<const LevelFormat* const> LevelFormats() {
  return kFormats;
}

const LevelFormat* FindLevelFormat(std::string_view name) {
  const auto found =
      std::find_if(std::begin(kFormats), std::end(kFormats),
                   [name](const LevelFormat* format) { return format->name == name; });
  // An unknown name gives null, which callers must check for.
  return found != std::end(kFormats) ? *found : nullptr;
}

}  // namespace quillark
