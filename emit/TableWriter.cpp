/*
 * Builds the table in three steps: the constructor writes everything up to the last header word,
 * Take passes the body to HexLines, and Close ends the array and adds the mask if there is one.
 * Header words bypass body_, so Units adds headerWords_ to its count.
 */
#include "emit/TableWriter.h"

#include <span>
#include <string>

#include "emit/MaskWriter.h"

namespace quillark {
namespace {

constexpr char kDigits[] = "0123456789ABCDEF";

// A compressed, swapped layout gives "  //Format: RGB565, compressed, swapped"; without swapping
// the last part is dropped.
std::string FormatComment(const TableLayout& layout) {
  std::string comment = "  //Format: RGB565, ";
  comment += layout.Compressed() ? "compressed" : "plain";
  if (layout.Swapped()) comment += ", swapped";
  return comment;
}

}  // namespace

TableWriter::TableWriter(TextFile& file, std::string_view header, std::string_view arrayName,
                         const TableLayout& layout)
    : file_(file),
      arrayName_(arrayName),
      headerWords_(static_cast<size_t>(layout.HeaderWords())),
      body_(file, kWordLines) {
  if (!header.empty()) {
    file_.Write("#include \"");
    file_.Write(header);
    file_.WriteLine("\"");
  }
  file_.Write("const uint16_t ");
  file_.Write(arrayName);
  file_.Write("[] PROGMEM =");
  file_.WriteLine(layout.Compressed() ? "  //Compressed picture" : "  //Uncompressed picture");
  file_.WriteLine("{");
  const std::span<const PixelWord> words = layout.Header();
  // An extended layout must supply four header words, as indices 0 to 3 are read; otherwise only
  // the first is.
  if (layout.Extended()) {
    WriteHeaderWord(words[0], "  //Extended header: format, width, height");
    WriteHeaderWord(words[1], FormatComment(layout));
    WriteHeaderWord(words[2], "  //Width");
    WriteHeaderWord(words[3], "  //Height");
  } else {
    WriteHeaderWord(words[0], "  //Width (MSB)& Height (LSB)");
  }
}

void TableWriter::WriteHeaderWord(PixelWord word, std::string_view comment) {
  // Each shift brings one hex digit down to the low four bits: 0x1A2F gives 1, A, 2, F.
  const char text[] = {'0',
                       'x',
                       kDigits[word >> 12],
                       kDigits[word >> 8 & 0xF],
                       kDigits[word >> 4 & 0xF],
                       kDigits[word & 0xF],
                       ','};
  // The array has no terminating null, so its length goes along with it.
  file_.Write({text, sizeof text});
  file_.WriteLine(comment);
}

void TableWriter::Close(const std::vector<uint8_t>* mask) {
  body_.Close();
  // arrayName_ is a view, so the caller's name must still exist at this point.
  if (mask != nullptr) WriteMask(file_, arrayName_, *mask);
}

}  // namespace quillark
