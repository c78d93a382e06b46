#include "cnames/NamePlan.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "cnames/ArrayName.h"
#include "cnames/FirmwareNames.h"
#include "io/Exception.h"

namespace quillark {
namespace {

// The integer widths of <limits.h> since C23, which glibc also defines for C++ and GNU C.
constexpr std::array<std::string_view, 12> kLimitsWidths{
    "BOOL_WIDTH", "CHAR_WIDTH", "SCHAR_WIDTH", "UCHAR_WIDTH", "SHRT_WIDTH",  "USHRT_WIDTH",
    "INT_WIDTH",  "UINT_WIDTH", "LONG_WIDTH",  "ULONG_WIDTH", "LLONG_WIDTH", "ULLONG_WIDTH"};

// The header whose name this already is, or nothing.
std::string OwnerOf(const std::string& name) {
  if (std::find(kLimitsWidths.begin(), kLimitsWidths.end(), name) != kLimitsWidths.end())
    return "<limits.h>";
  if (IsStdintName(name)) return "<stdint.h>";
  return std::string(FirmwareHeaderOf(name));
}

bool IsLvglName(std::string_view name) {
  return name.starts_with("lv_") || name.starts_with("LV_");
}

}  // namespace

void CheckPictureNames(const PictureNamePlan& plan) {
  const std::string& array = plan.arrays.front().name;
  for (const PlannedName& name : plan.macros) {
    const std::string owner = OwnerOf(name.name);
    if (!owner.empty()) {
      throw EConversionRefused("Cannot give the array \"" + array + "\" a header: its macro " +
                               name.name + " is already " + owner + "'s");
    }
  }
  for (const PlannedName& name : plan.arrays) {
    if (plan.lvgl && IsLvglName(name.name)) {
      throw EConversionRefused("Cannot name " + name.what + " \"" + name.name +
                               "\": names beginning with lv_ or LV_ are LVGL's own");
    }
    const std::string_view owner = FirmwareHeaderOf(name.name);
    if (!owner.empty()) {
      throw EConversionRefused("Cannot name " + name.what + " \"" + name.name +
                               "\": " + std::string(owner) + " has that name");
    }
  }
}

void CheckRunNames(std::span<const PictureNamePlan> plans) {
  std::map<std::string, std::pair<const PictureNamePlan*, const PlannedName*>> seen;
  for (const PictureNamePlan& plan : plans) {
    std::map<std::string, const PlannedName*> own;
    for (const auto* names : {&plan.arrays, &plan.macros}) {
      for (const PlannedName& name : *names)
        own.emplace(name.name, &name);
    }
    for (const auto& [text, name] : own) {
      const auto [earlier, added] = seen.try_emplace(text, &plan, name);
      if (added) continue;
      const auto& [otherPlan, other] = earlier->second;
      throw EConversionRefused("Cannot convert both " + otherPlan->picture + " and " +
                               plan.picture + " in one run: " + other->what + " and " + name->what +
                               " would both be " + text);
    }
  }
}

}  // namespace quillark
