#pragma once

#include <string_view>

namespace quillark {

// The firmware header (quillark_table.h, ...) that defines or declares a name, such as its
// include guard QUILLARK_TABLE_H, a macro QUILLARK_FORMAT_MONO or a function quillark_begin;
// empty for a name none of them has. Read off the firmware folder when Quillark is built.
std::string_view FirmwareHeaderOf(std::string_view name);

}  // namespace quillark
