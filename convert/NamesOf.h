#pragma once

#include "cnames/NamePlan.h"
#include "convert/Convert.h"

namespace quillark {

// Every C name the files of the request define (CheckPictureNames, CheckRunNames): the array,
// those its format defines beside it, the mask, and with a header its guard and macros; none
// for a binary image file.
PictureNamePlan NamesOf(const Request& request);

}  // namespace quillark
