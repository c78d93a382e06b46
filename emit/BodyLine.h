#pragma once

#include <cstddef>

#include "format/PixelWord.h"

namespace quillark {

constexpr int kBodyLineWords = 8;
// "0xABCD," eight times, then CR LF.
constexpr int kBodyLineLength = kBodyLineWords * 7 + 2;
// How far past its line end FormatBodyLine may write: the text there is left for the next
// line to replace.
constexpr int kBodyLineOverrun = 6;

// Writes `lines` full lines of a table's body, eight words and the line end each, at `text`:
// sixteen bytes at a time where the processor has SSSE3, else as FormatBodyLineByWords.
void FormatBodyLines(const PixelWord* words, size_t lines, char* text);
// The same a word at a time, on any processor; it writes nothing past the line end.
void FormatBodyLineByWords(const PixelWord* words, char* text);

}  // namespace quillark
