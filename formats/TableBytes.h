#pragma once

#include <memory>
#include <string_view>

#include "emit/DataWriter.h"
#include "emit/HeaderWriter.h"
#include "format/Packer.h"
#include "formats/Format.h"
#include "io/TextFile.h"

namespace quillark {

// The stages that the level and index tables share: values packed in groups of rows
// (Format::pack), written as "const uint8_t NAME[] PROGMEM", its header stating the size, the
// bytes and the stride.

// The macros of such a table's header, in its order.
inline constexpr std::string_view kByteTableMacros[] = {"WIDTH", "HEIGHT", "BYTES", "STRIDE",
                                                        "FORMAT"};

std::unique_ptr<Packer> PackGroups(const Format& format, const Table& table);
// Writes the include of the header, then the byte array with its comment
// ("mono: SUMMARY, WxH px").
std::unique_ptr<DataWriter> ByteTable(const Format& format, const Table& table, TextFile& file);
// The byte array's own facts, as a level table's header states them.
HeaderFacts ByteTableFacts(const Format& format, const Table& table, size_t bytes);
// Writes the #include of the table's header, when it has one and opens the file.
void WriteInclude(const Table& table, TextFile& file);
// The comment of the byte array's declaration.
std::string ByteTableComment(const Format& format, const Table& table);

}  // namespace quillark
