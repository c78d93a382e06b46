#pragma once

#include "cnames/NamePlan.h"
#include "convert/Convert.h"

namespace quillark {

// Every C name the files of the request define (CheckPictureNames, CheckRunNames): the array,
// those its format defines beside it, the mask, and with a header its guard and macros; with
// Request::frames, those of each of the `frames` frames' tables, and the animation's own; none
// for a binary image file.
PictureNamePlan NamesOf(const Request& request, int frames = 1);

// How many frames to plan the names of a request for before its picture is converted: with
// Request::frames, as many as the picture's blocks hold (FrameSource::CountWithoutDecoding),
// read without decoding a pixel; 1 for a picture whose kind has one frame, or that cannot be
// read, which its conversion then refuses.
int PlannedFrames(const Request& request);

}  // namespace quillark
