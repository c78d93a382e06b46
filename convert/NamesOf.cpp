#include "convert/NamesOf.h"

#include <exception>
#include <string>

#include "cnames/ArrayName.h"
#include "cnames/DerivedNames.h"
#include "open/OpenPicture.h"

namespace quillark {
namespace {

// The names of one table's file: the array and those beside it; with a header, its macros.
// `whose` says whose they are: "the " for the picture's one table, "a frame's " for a frame's.
void AddTableNames(const Format& format, const Request& request, const std::string& name,
                   const std::string& whose, PictureNamePlan& plan) {
  plan.arrays.push_back({name, whose + (format.lvgl != 0 ? "image" : "array")});
  for (const std::string_view suffix : format.arrays)
    plan.arrays.push_back({DerivedName(name, suffix), whose + std::string(suffix)});
  if (request.mask) plan.arrays.push_back({MaskArrayName(name), whose + "mask"});
  if (request.header) {
    for (const std::string_view suffix : format.macros)
      plan.macros.push_back({MacroName(name, suffix), "the macro " + MacroName(name, suffix)});
  }
}

}  // namespace

PictureNamePlan NamesOf(const Request& request, int frames) {
  const Format& format = *request.format;
  const std::string& name = request.arrayName;
  PictureNamePlan plan{request.picturePath, {}, {}, format.lvgl != 0};
  // A binary image file defines nothing in C.
  if (request.choices.binary) return plan;
  if (request.header) plan.macros.push_back({HeaderGuard(name), "the header's guard"});
  if (!request.frames) {
    AddTableNames(format, request, name, "the ", plan);
    return plan;
  }
  for (int frame = 0; frame < frames; ++frame) {
    AddTableNames(format, request, FrameArrayName(name, frame), "a frame's ", plan);
  }
  if (format.lvgl != 0) plan.arrays.push_back({FramesArrayName(name), "the frames' array"});
  plan.arrays.push_back({DelaysArrayName(name), "the delays' array"});
  if (request.header) {
    const std::string count = MacroName(name, "FRAMES");
    plan.macros.push_back({count, "the macro " + count});
  }
  return plan;
}

int PlannedFrames(const Request& request) {
  if (!request.frames) return 1;
  try {
    return FrameCountWithoutDecoding(request.picturePath);
  } catch (const std::exception&) {
    return 1;
  }
}

}  // namespace quillark
