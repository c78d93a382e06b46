/*
 * Estimates what decoding the visible part of a picture costs and refuses the picture if that is
 * too much. Costs are computed from the header and the area alone, before any pixel is decoded.
 * CheckDecodable compares HeldBytes with its fixed ceiling, then VisibleWork with WorkBudget;
 * FileBudget turns the same work budget into a cap on file bytes.
 */
#include "png/DecodeBudget.h"

#include <algorithm>
#include <string>

#include "png/PngError.h"

namespace quillark::png {
namespace {

uint64_t PassWork(const PngHeader& header, const Pass& pass, uint32_t height) {
  const uint32_t columns = pass.Columns(header.width);
  // A pass without columns has no scanlines, so it must not be charged kScanlineCost per row.
  // Adam7's second pass starts at column 4 and is empty in a picture 4 pixels wide.
  if (columns == 0) return 0;
  return pass.Rows(height) * (header.ScanlineBytes(columns) + kScanlineCost);
}

// The header of a picture of just the visible part.
PngHeader VisibleHeader(const PngHeader& header, Extent area) {
  PngHeader visible = header;
  visible.width = VisibleSide(area.width, header.width);
  visible.height = VisibleSide(area.height, header.height);
  return visible;
}

std::string Size(const PngHeader& header) {
  return std::to_string(header.width) + "x" + std::to_string(header.height) + " px";
}

// What a picture needs, rounded up, and what a budget allows, rounded down, so that a refusal
// never reads as its need within the budget.
std::string MiB(uint64_t bytes) {
  // Adding one less than a MiB before the shift rounds up: a single byte reads as 1 MiB.
  return std::to_string((bytes + (uint64_t{1} << 20) - 1) >> 20) + " MiB";
}
std::string BudgetMiB(uint64_t bytes) {
  return std::to_string(bytes >> 20) + " MiB";
}

}  // namespace

uint64_t WholeWork(const PngHeader& header) {
  if (!header.interlaced) return PassWork(header, Pass{}, header.height);
  uint64_t work = 0;
  for (const Pass& pass : kAdam7)
    work += PassWork(header, pass, header.height);
  return work;
}

uint64_t VisibleWork(const PngHeader& header, Extent area) {
  if (header.interlaced) return WholeWork(header);
  return PassWork(header, Pass{}, VisibleSide(area.height, header.height));
}

uint64_t WorkBudget(const PngHeader& header, Extent area) {
  if (header.interlaced) return kMaxWork;
  // The visible part's own work, raised to at least 24 MiB and capped at 129 MiB. Columns outside
  // the area earn no budget, though VisibleWork charges for them.
  return std::clamp(WholeWork(VisibleHeader(header, area)), kWorkBudget, kMaxWork);
}

uint64_t FileBudget(const PngHeader& header, Extent area) {
  const uint64_t work = WorkBudget(header, area);
  // The smallest work budget, 24 MiB, gives 25.5 MiB, so the floor of 32 MiB applies; the largest,
  // 129 MiB, gives about 137 MiB.
  return std::max(kMaxFileBytes, work + work / 16);
}

uint64_t HeldBytes(const PngHeader& header, Extent area) {
  if (!header.interlaced) return 0;
  const PngHeader visible = VisibleHeader(header, area);
  // Widening the first factor makes the whole product 64-bit.
  return uint64_t{visible.width} * visible.height * kHeldBytesPerPixel;
}

void CheckDecodable(const PngHeader& header, Extent area) {
  // Tested first, so an interlaced picture failing both tests is refused for its memory; others
  // hold 0 bytes and pass.
  if (const uint64_t held = HeldBytes(header, area); held > kMaxHeldBytes) {
    throw EPNG("an interlaced picture of " + Size(header) +
               " is too large: its last pass comes after all the others, so its " + MiB(held) +
               " of colours would be held at once, more than the " + BudgetMiB(kMaxHeldBytes) +
               " this reader holds; save it without interlacing");
  }
  const uint64_t work = VisibleWork(header, area);
  const uint64_t budget = WorkBudget(header, area);
  if (work <= budget) return;
  if (header.interlaced) {
    throw EPNG("an interlaced picture of " + Size(header) +
               " is too large: any part of it needs all seven passes, " + MiB(work) +
               " of pixel data, more than the " + BudgetMiB(budget) +
               " this reader decodes; save it without interlacing");
  }
  const uint32_t rows = VisibleSide(area.height, header.height);
  // Scanlines are decoded whole, so columns beyond the area are blamed when there are any;
  // otherwise the visible part itself is too large.
  const bool wider = header.width > VisibleSide(area.width, header.width);
  throw EPNG("a picture of " + Size(header) + (wider ? " is too wide" : " is too large") +
             ": its top " + std::to_string(rows) + " rows hold " + MiB(work) +
             " of pixel data, more than the " + BudgetMiB(budget) + " this reader decodes");
}

}  // namespace quillark::png
