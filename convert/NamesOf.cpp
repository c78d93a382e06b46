#include "convert/NamesOf.h"

#include <string>

#include "cnames/ArrayName.h"
#include "cnames/DerivedNames.h"

namespace quillark {

PictureNamePlan NamesOf(const Request& request) {
  const Format& format = *request.format;
  const std::string& name = request.arrayName;
  PictureNamePlan plan{request.picturePath, {}, {}, format.lvgl != 0};
  // A binary image file defines nothing in C.
  if (request.choices.binary) return plan;
  plan.arrays.push_back({name, format.lvgl != 0 ? "the image" : "the array"});
  for (const std::string_view suffix : format.arrays)
    plan.arrays.push_back({DerivedName(name, suffix), "the " + std::string(suffix)});
  if (request.mask) plan.arrays.push_back({MaskArrayName(name), "the mask"});
  if (request.header) {
    plan.macros.push_back({HeaderGuard(name), "the header's guard"});
    for (const std::string_view suffix : format.macros)
      plan.macros.push_back({MacroName(name, suffix), "the macro " + MacroName(name, suffix)});
  }
  return plan;
}

}  // namespace quillark
