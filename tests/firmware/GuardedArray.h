#ifndef QUILLARK_TESTS_FIRMWARE_GUARDEDARRAY_H
#define QUILLARK_TESTS_FIRMWARE_GUARDEDARRAY_H

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "firmware/quillark_table.h"

namespace quillark_test {

// Holds a table's words (or a mask's bytes) so that they end exactly where an unreadable page
// begins: a reader that reads one item past the length it was given crashes the test.
template <typename Item>
class Guarded {
 public:
  explicit Guarded(const std::vector<Item>& items) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t bytes = items.size() * sizeof(Item);
    pages_ = (bytes + page - 1) / page * page + page;
    void* memory =
        mmap(nullptr, pages_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("mmap failed");
    memory_ = static_cast<char*>(memory);
    char* guard = memory_ + pages_ - page;
    if (mprotect(guard, page, PROT_NONE) != 0) throw std::runtime_error("mprotect failed");
    items_ = reinterpret_cast<Item*>(guard - bytes);
    if (!items.empty()) std::memcpy(items_, items.data(), bytes);
    length_ = static_cast<unsigned int>(items.size());
  }
  ~Guarded() { munmap(memory_, pages_); }
  Guarded(const Guarded&) = delete;
  Guarded& operator=(const Guarded&) = delete;

  const Item* items() const { return items_; }
  unsigned int length() const { return length_; }

  quillark_reader Begin() const {
    quillark_reader reader;
    quillark_begin(&reader, items_, length_);
    return reader;
  }

  int Opaque(uint16_t width, int x, int y) const {
    return quillark_opaque(items_, length_, width, x, y);
  }

 private:
  char* memory_ = nullptr;
  size_t pages_ = 0;
  Item* items_ = nullptr;
  unsigned int length_ = 0;
};

}  // namespace quillark_test

#endif
