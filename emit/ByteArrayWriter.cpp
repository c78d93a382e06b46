#include "emit/ByteArrayWriter.h"

namespace quillark {

ByteArrayWriter::ByteArrayWriter(TextFile& file, std::string_view arrayName,
                                 std::string_view comment)
    : file_(file) {
  file_.Write("const uint8_t ");
  file_.Write(arrayName);
  file_.Write("[] PROGMEM =  //");
  file_.WriteLine(comment);
  file_.WriteLine("{");
}

void ByteArrayWriter::TakeBytes(const uint8_t* bytes, size_t count) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  for (size_t i = 0; i < count; ++i) {
    char* const text = line_ + onLine_ * kByteLength;
    text[0] = '0';
    text[1] = 'x';
    text[2] = kDigits[bytes[i] >> 4];
    text[3] = kDigits[bytes[i] & 0xF];
    text[4] = ',';
    if (++onLine_ == kBytesPerLine) {
      line_[sizeof line_ - 2] = '\r';
      line_[sizeof line_ - 1] = '\n';
      file_.Write({line_, sizeof line_});
      onLine_ = 0;
    }
  }
}

void ByteArrayWriter::Close() {
  file_.Write({line_, static_cast<size_t>(onLine_) * kByteLength});
  onLine_ = 0;
  file_.WriteLine("};");
}

}  // namespace quillark
