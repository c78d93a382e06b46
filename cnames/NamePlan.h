#pragma once

#include <span>
#include <string>
#include <vector>

namespace quillark {

// A C name that a picture's files will define, and what it names there ("the mask").
struct PlannedName {
  std::string name;
  std::string what;
};

// Every name the files of one picture define: its arrays (the data's own first, then those
// beside it) and, with a header, the header's guard and macros.
struct PictureNamePlan {
  std::string picture;
  std::vector<PlannedName> arrays;
  std::vector<PlannedName> macros;
  bool lvgl = false;  // the arrays are an LVGL image's
};

// Refuses with EConversionRefused, naming the clash, a picture whose names would take one of
// another's: an array or macro of a firmware header (FirmwareNames.h), a macro of <stdint.h>
// or <limits.h>, or for an LVGL image a name in LVGL's own namespace (lv_... or LV_...). The
// array's own name is CheckArrayName's to judge.
void CheckPictureNames(const PictureNamePlan& plan);

// Refuses with EConversionRefused a run two of whose pictures would define one name, naming
// both pictures and the name.
void CheckRunNames(std::span<const PictureNamePlan> plans);

}  // namespace quillark
