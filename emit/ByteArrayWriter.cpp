/*
 * Opens a byte array's declaration on construction, leaves the hex lines to HexLines, and on Close
 * ends that array before the mask, so that the mask starts outside its braces.
 */
#include "emit/ByteArrayWriter.h"

#include "emit/MaskWriter.h"

namespace quillark {

ByteArrayWriter::ByteArrayWriter(TextFile& file, std::string_view arrayName,
                                 std::string_view comment)
    : file_(file), arrayName_(arrayName), bytes_(file, kByteLines) {
  file_.Write("const uint8_t ");
  file_.Write(arrayName);
  file_.Write("[] PROGMEM =  //");
  file_.WriteLine(comment);
  file_.WriteLine("{");
}

void ByteArrayWriter::Close(const std::vector<uint8_t>* mask) {
  bytes_.Close();
  if (mask != nullptr) WriteMask(file_, arrayName_, *mask);
}

}  // namespace quillark
