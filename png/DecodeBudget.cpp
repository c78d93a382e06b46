#include "png/DecodeBudget.h"

#include <algorithm>
#include <string>

#include "png/PngError.h"

namespace quillark::png {
namespace {

uint64_t PassWork(const PngHeader& header, const Pass& pass, uint32_t height) {
  const uint32_t columns = pass.Columns(header.width);
  if (columns == 0) return 0;
  return pass.Rows(height) * (header.ScanlineBytes(columns) + kScanlineCost);
}

std::string Size(const PngHeader& header) {
  return std::to_string(header.width) + "x" + std::to_string(header.height) + " px";
}

std::string MiB(uint64_t bytes) {
  return std::to_string((bytes + (uint64_t{1} << 20) - 1) >> 20) + " MiB";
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

void CheckDecodable(const PngHeader& header, Extent area) {
  const uint64_t work = VisibleWork(header, area);
  if (work <= kWorkBudget) return;
  if (header.interlaced) {
    throw EPNG("an interlaced picture of " + Size(header) +
               " is too large: any part of it needs all seven passes, " + MiB(work) +
               " of pixel data, more than the " + MiB(kWorkBudget) +
               " this reader decodes; save it without interlacing");
  }
  throw EPNG("a picture of " + Size(header) + " is too wide: its top " +
             std::to_string(VisibleSide(area.height, header.height)) + " rows hold " + MiB(work) +
             " of pixel data, more than the " + MiB(kWorkBudget) + " this reader decodes");
}

}  // namespace quillark::png
