/*
 * Reads a palette file byte by byte, cuts it into lines and turns each line into a colour.
 * ReadPaletteFile does the cutting and passes the lines in order to PaletteLines, which decides
 * from the first line which of the two syntaxes applies and keeps the line number for messages.
 * Its Finish comes last and refuses a file without colours. Parse failures are raised as
 * EPaletteFile, while errors from the stream pass through unchanged.
 */
#include "formats/PaletteFile.h"

#include <optional>
#include <string_view>

#include "io/ByteReader.h"
#include "io/FileStream.h"
#include "picture/Colour.h"

namespace quillark {
namespace {

// Counts the bytes before the line feed, including any carriage return or byte order mark, and
// bounds the memory used for a file with no line breaks.
constexpr size_t kLongestLine = 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The carriage return counts as blank, which is how lines ending in CR LF lose it.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && IsBlank(line.front()))
    line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back()))
    line.remove_suffix(1);
  return line;
}

int HexDigit(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// "#RRGGBB", "RRGGBB" or "0xRRGGBB".
std::optional<uint32_t> HexColour(std::string_view text) {
  // At most one prefix is removed, so "#0x112233" still has 8 characters and is refused below.
  if (text.starts_with('#')) {
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
  }
  if (text.size() != 6) return std::nullopt;
  uint32_t rgb = 0;
  for (const char digit : text) {
    if (HexDigit(digit) < 0) return std::nullopt;
    // Each digit moves the earlier ones up 4 bits: "FF8000" becomes 0xFF8000, whose red 255, green
    // 128 and blue 0 are then reordered to 0x000080FF.
    rgb = rgb << 4 | static_cast<uint32_t>(HexDigit(digit));
  }
  return RGB(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
             static_cast<uint8_t>(rgb));
}

// A decimal channel of 0 to 255 at the start of `text`, which it then leaves.
std::optional<uint8_t> Channel(std::string_view& text) {
  size_t digits = 0;
  int value = 0;
  // "300" goes 3, 30, 256 and is refused, while "0255" is accepted as 255, since leading zeros add
  // nothing.
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
    // Held above 255 once past it, against overflow.
    value = std::min(value * 10 + (text[digits] - '0'), 256);
    ++digits;
  }
  if (digits == 0 || value > 255) return std::nullopt;
  text.remove_prefix(digits);
  return static_cast<uint8_t>(value);
}

// "R G B" and perhaps a name after them.
std::optional<uint32_t> GimpColour(std::string_view text) {
  uint8_t channels[3];
  for (int c = 0; c < 3; ++c) {
    const size_t blanks = text.find_first_not_of(" \t");
    // A blank is required before the second and third channels but not the first. Without this
    // test, text running on straight after a number would be parsed as the next channel.
    if (c != 0 && (blanks == 0 || blanks == std::string_view::npos)) return std::nullopt;
    text.remove_prefix(std::min(blanks, text.size()));
    const std::optional<uint8_t> channel = Channel(text);
    if (!channel) return std::nullopt;
    channels[c] = *channel;
  }
  // The name must be set apart by a blank: "255 0 0 Red" is accepted and "255 0 0Red" is not. The
  // name itself is dropped.
  if (!text.empty() && !IsBlank(text.front())) return std::nullopt;
  return RGB(channels[0], channels[1], channels[2]);
}

// A line as a message shows it: its start, each byte that is not printable ASCII as a "?".
std::string Shown(std::string_view line) {
  constexpr size_t kShown = 40;
  std::string shown(line.substr(0, kShown));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  return line.size() > kShown ? shown + "..." : shown;
}

// Holds what has to last from one line to the next. Lines must arrive in file order, blank ones
// included, or the numbers in messages would be wrong.
class PaletteLines {
 public:
  explicit PaletteLines(const std::string& path) : path_(path) {}

  void Take(std::string_view line) {
    ++number_;
    // Removed before trimming and before the comparison below, which would otherwise fail on a
    // marked GIMP file.
    if (number_ == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    const std::string_view text = Trimmed(line);
    // Only the very first line can select this syntax; after a leading blank line the same text is
    // refused as a colour.
    if (number_ == 1 && text == "GIMP Palette") {
      gimp_ = true;
      return;
    }
    if (text.empty()) return;
    std::optional<uint32_t> colour;
    if (gimp_) {
      // The "#" test cannot be shared with the other syntax, where that character begins a colour.
      if (text.starts_with('#') || text.starts_with("Name:") || text.starts_with("Columns:"))
        return;
      colour = GimpColour(text);
    } else {
      if (text.starts_with(';') || text.starts_with("//")) return;
      colour = HexColour(text);
    }
    if (!colour) {
      Fail("line " + std::to_string(number_) + " (\"" + Shown(text) + "\") is not a colour: " +
           (gimp_ ? "give red, green and blue, each 0 to 255, and perhaps a name"
                  : "give #RRGGBB, RRGGBB or 0xRRGGBB"));
    }
    // Counting goes on after storing stops: a file of 300 colours yields 256 stored and a count of
    // 300, so the caller can still report the true number.
    if (colours_.count++ < kMostPaletteColours) colours_.colours.push_back(*colour);
  }
  void TooLong() {
    // The overlong line has not been through Take, so its number is one more than the last
    // counted.
    Fail("line " + std::to_string(number_ + 1) + " is longer than " + std::to_string(kLongestLine) +
         " bytes");
  }
  PaletteColours Finish() {
    if (colours_.count == 0) Fail("it holds no colours");
    // Moves the colours out, so this is to be called once, after the last line.
    return std::move(colours_);
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw EPaletteFile("Cannot read the palette \"" + path_ + "\": " + why);
  }

  // A reference, so the path must outlive this object.
  const std::string& path_;
  size_t number_ = 0;
  bool gimp_ = false;
  PaletteColours colours_;
};

}  // namespace

PaletteColours ReadPaletteFile(const std::string& path) {
  TFileStream stream(path);
  TByteReader reader(stream);
  PaletteLines lines(path);
  std::string line;
  bool any = false;  // the last line has begun
  for (uint8_t byte; reader.Next(byte);) {
    any = true;
    if (byte == '\n') {
      lines.Take(line);
      line.clear();
      any = false;
    } else if (line.size() == kLongestLine) {
      lines.TooLong();
    } else {
      line.push_back(static_cast<char>(byte));
    }
  }
  // Takes a last line that has no line feed; a file ending in one does not gain an extra empty
  // line.
  if (any) lines.Take(line);
  return lines.Finish();
}

}  // namespace quillark
