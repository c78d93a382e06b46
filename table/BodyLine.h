#pragma once

#include "table/PixelWord.h"

namespace quillark {

constexpr int kBodyLineWords = 8;
// "0xABCD," eight times, then CR LF.
constexpr int kBodyLineLength = kBodyLineWords * 7 + 2;
// How far past its line end FormatBodyLine may write: the text there is left for the next
// line to replace.
constexpr int kBodyLineOverrun = 6;

// Writes one full line of a table's body, eight words and the line end, at `text`: sixteen
// bytes at a time where the processor has SSSE3, else FormatBodyLineByWords.
void FormatBodyLine(const PixelWord* words, char* text);
// The same a word at a time, on any processor; it writes nothing past the line end.
void FormatBodyLineByWords(const PixelWord* words, char* text);

}  // namespace quillark
