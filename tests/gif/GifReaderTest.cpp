#include <gtest/gtest.h>

namespace quillark {
namespace {}
}  // namespace quillark
