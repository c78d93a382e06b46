/*
 * Refuses pictures whose planned names would meet a name defined elsewhere. CheckPictureNames
 * holds one picture's macros and arrays against names that headers or LVGL own, while
 * CheckRunNames holds the pictures of one run against each other. Both only read the plans and
 * throw at the first clash, so a normal return means that none was found.
 */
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

// The standard header whose macro this already is, or nothing.
std::string_view StandardOwnerOf(const std::string& name) {
  // An array char_ can get here: DerivedName drops its "_" and MacroName capitalises, so the
  // suffix WIDTH makes CHAR_WIDTH.
  if (std::find(kLimitsWidths.begin(), kLimitsWidths.end(), name) != kLimitsWidths.end())
    return "<limits.h>";
  if (IsStdintName(name)) return "<stdint.h>";
  return "";
}

bool IsLvglName(std::string_view name) {
  return name.starts_with("lv_") || name.starts_with("LV_");
}

}  // namespace

void CheckPictureNames(const PictureNamePlan& plan) {
  // The plan must hold at least one array, since front() of an empty vector is undefined. The
  // messages about macros quote this name, the one that the macros are made from.
  const std::string& array = plan.arrays.front().name;
  for (const PlannedName& name : plan.macros) {
    std::string_view owner = StandardOwnerOf(name.name);
    if (owner.empty()) owner = FirmwareHeaderOf(name.name);
    if (!owner.empty()) {
      throw EConversionRefused("Cannot give the array \"" + array + "\" a header: its macro " +
                               name.name + " is already " + std::string(owner) + "'s");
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
  using Owner = std::pair<const PictureNamePlan*, const PlannedName*>;
  // The names of the pictures already passed, each with its plan and entry for the message. The
  // pointers reach into the caller's plans, so nothing is copied but the key.
  std::map<std::string, Owner> seen;
  for (const PictureNamePlan& plan : plans) {
    std::map<std::string, Owner> own;
    // In the plan's order: the array and the guard come before what is made of them.
    for (const auto* names : {&plan.arrays, &plan.macros}) {
      for (const PlannedName& name : *names) {
        // A name repeated within one picture is no clash between pictures: its first entry stays
        // and the repeat is passed over.
        if (!own.try_emplace(name.name, &plan, &name).second) continue;
        const auto earlier = seen.find(name.name);
        if (earlier == seen.end()) continue;
        const auto& [otherPlan, other] = earlier->second;
        throw EConversionRefused("Cannot convert both " + otherPlan->picture + " and " +
                                 plan.picture + " in one run: " + other->what + " of " +
                                 otherPlan->picture + " and " + name.what + " of " + plan.picture +
                                 " would both be " + name.name);
      }
    }
    // No name in own is in seen by now, or the throw above would have come, so merge moves every
    // entry.
    seen.merge(own);
  }
}

}  // namespace quillark
