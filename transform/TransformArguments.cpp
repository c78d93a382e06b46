/*
 * Turns the text of the transform options into typed values, or throws ETransformUsage with the
 * option, the text and what it takes. Number and SplitSides read the digits and the WxH form
 * without judging ranges; the parsers for crop and resize then apply their own limits before
 * narrowing to int.
 */
#include "transform/TransformArguments.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include "transform/TransformError.h"

namespace quillark {
namespace {

// Being [[noreturn]], it lets the parsers below end in a refusal without a return value.
[[noreturn]] void Refuse(std::string_view option, std::string_view value, std::string_view takes) {
  throw ETransformUsage("invalid argument '" + std::string(value) + "' for '--" +
                        std::string(option) + "' (" + std::string(takes) + ")");
}

// Decimal digits, held at INT_MAX + 1 once past it against overflow; none for anything else.
std::optional<int64_t> Number(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  int64_t number = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    // Holding the number at INT_MAX + 1 keeps it recognisably too large, while the next step, ten
    // times that plus a digit, still fits 64 bits.
    number = std::min<int64_t>(number * 10 + (digit - '0'), int64_t{INT_MAX} + 1);
  }
  return number;
}

// "WxH" in its two numbers, either of which may be missing.
struct Sides {
  std::optional<int64_t> width;
  std::optional<int64_t> height;
  bool valid = false;
};

Sides SplitSides(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return {};
  const std::string_view width = text.substr(0, cross);
  const std::string_view height = text.substr(cross + 1);
  Sides sides{Number(width), Number(height), true};
  // A side left empty is valid but has no value; one with text must be a number. So "800x" passes,
  // "800xabc" fails, and "1x2x3" fails because its height is "2x3". A lone "x" passes too, which
  // is why callers check for the sides they need.
  sides.valid = (width.empty() || sides.width) && (height.empty() || sides.height);
  return sides;
}

}  // namespace

Rectangle ParseCrop(std::string_view value) {
  constexpr std::string_view kTakes = "X,Y,WxH: a rectangle of at least 1x1 from pixel (X, Y)";
  const size_t firstComma = value.find(',');
  // Without a first comma this is npos as well, so one test covers both. "10,20,300x200" gives
  // left 10, top 20 and the sides 300 and 200.
  const size_t secondComma =
      firstComma == std::string_view::npos ? firstComma : value.find(',', firstComma + 1);
  if (secondComma == std::string_view::npos) Refuse("crop", value, kTakes);
  const std::optional<int64_t> left = Number(value.substr(0, firstComma));
  const std::optional<int64_t> top =
      Number(value.substr(firstComma + 1, secondComma - firstComma - 1));
  const Sides sides = SplitSides(value.substr(secondComma + 1));
  if (!left || !top || !sides.valid || !sides.width || !sides.height) {
    Refuse("crop", value, kTakes);
  }
  // Left and top may be 0 but the sides may not. A number that Number held at INT_MAX + 1 is
  // refused here, so the casts below lose nothing.
  if (*left > INT_MAX || *top > INT_MAX || *sides.width < 1 || *sides.width > INT_MAX ||
      *sides.height < 1 || *sides.height > INT_MAX) {
    Refuse("crop", value, kTakes);
  }
  return {static_cast<int>(*left), static_cast<int>(*top), static_cast<int>(*sides.width),
          static_cast<int>(*sides.height)};
}

Rotation ParseRotation(std::string_view value) {
  if (value == "90") return Rotation::Clockwise90;
  if (value == "180") return Rotation::Clockwise180;
  if (value == "270") return Rotation::Clockwise270;
  Refuse("rotate", value, "90, 180 or 270, clockwise");
}

Flip ParseFlip(std::string_view value) {
  // Any beginning of the two words will do, such as "h" or "vert". The empty text begins both, so
  // it is ruled out first.
  if (!value.empty()) {
    if (std::string_view("horizontal").starts_with(value)) return Flip::Horizontal;
    if (std::string_view("vertical").starts_with(value)) return Flip::Vertical;
  }
  Refuse("flip", value, "horizontal or vertical");
}

ResizeRequest ParseResize(std::string_view value, SizeLimits limits) {
  const std::string takes = "WxH, Wx or xH: each side 1 to " + std::to_string(limits.side) +
                            ", at most " + std::to_string(limits.pixels) + " pixels";
  const Sides sides = SplitSides(value);
  if (!sides.valid || (!sides.width && !sides.height)) Refuse("resize", value, takes);
  for (const std::optional<int64_t>& side : {sides.width, sides.height}) {
    if (side && (*side < 1 || *side > limits.side)) Refuse("resize", value, takes);
  }
  // Both sides are at most INT_MAX + 1 from Number, so their product fits 64 bits. With one side
  // missing, the pixel limit is not checked here.
  if (sides.width && sides.height && *sides.width * *sides.height > limits.pixels) {
    Refuse("resize", value, takes);
  }
  // A side that was not given goes out as 0, which cannot be mistaken for a given one, as those
  // are at least 1.
  return {static_cast<int>(sides.width.value_or(0)), static_cast<int>(sides.height.value_or(0))};
}

Fit ParseFit(std::string_view value) {
  if (value == "contain") return Fit::Contain;
  if (value == "cover") return Fit::Cover;
  if (value == "fill") return Fit::Fill;
  Refuse("fit", value, "contain, cover or fill");
}

// Takes whole words in lower case, with no shortening as in ParseFlip. Nearest is accepted here
// although ResizeWeights is meant for the other three.
Filter ParseFilter(std::string_view value) {
  if (value == "lanczos") return Filter::Lanczos;
  if (value == "box") return Filter::Box;
  if (value == "bilinear") return Filter::Bilinear;
  if (value == "nearest") return Filter::Nearest;
  Refuse("filter", value, "lanczos, box, bilinear or nearest");
}

}  // namespace quillark
