/*
 * Gathers all the data in memory, compresses it in one call and hands on the header and block in
 * stretches. The header comes first and states the compressed length, so nothing can go out before
 * Finish() has compressed everything. Finish() gives up the gathered data, so it is called once,
 * after the last Take().
 */
#include "format/LvglLz4Encoder.h"

#include <lz4.h>
#include <lz4hc.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>

#include "format/LvglRecord.h"

namespace quillark {

LvglLz4Encoder::LvglLz4Encoder(size_t expected, DataSink& out) : out_(out) {
  data_.reserve(expected);
}

void LvglLz4Encoder::Take(const DataUnit* units, size_t count) {
  const size_t at = data_.size();
  data_.resize(at + count);
  std::copy_n(units, count, data_.begin() + static_cast<ptrdiff_t>(at));
}

size_t LvglLz4Encoder::Finish() {
  const int length = static_cast<int>(data_.size());
  const int bound = LZ4_compressBound(length);
  // LZ4_compressBound gives 0 for a length beyond what one block can take.
  if (bound <= 0) throw std::length_error("too long for one LZ4 block");
  // Left uninitialised: only the pages the block is written to take memory.
  const std::unique_ptr<char[]> block(new char[static_cast<size_t>(bound)]);
  const int compressed =
      data_.size() <= kHighCompressionUpTo
          ? LZ4_compress_HC(data_.data(), block.get(), length, bound, LZ4HC_CLEVEL_DEFAULT)
          : LZ4_compress_default(data_.data(), block.get(), length, bound);
  if (compressed <= 0) throw std::bad_alloc();
  // Swapping with an empty vector frees the memory, which clear() would keep; only the lengths are
  // needed from here.
  std::vector<char>().swap(data_);

  DataUnit units[4096];
  PutLvglRecordHeader(LvglMethod::Lz4, static_cast<size_t>(compressed), static_cast<size_t>(length),
                      units);
  size_t used = kLvglRecordHeaderBytes;
  for (int at = 0; at < compressed;) {
    // The first stretch shares its 4096 units with the 12 header bytes: a block of 5000 bytes goes
    // out as 4084, then 916.
    const size_t part = std::min(std::size(units) - used, static_cast<size_t>(compressed - at));
    for (size_t i = 0; i < part; ++i)
      units[used + i] = static_cast<uint8_t>(block[static_cast<size_t>(at) + i]);
    out_.Take(units, used + part);
    at += static_cast<int>(part);
    used = 0;
  }
  return kLvglRecordHeaderBytes + static_cast<size_t>(compressed);
}

}  // namespace quillark
