/*
 * Supplies the parts a byte table's output is built from: a packer set up from the format, a
 * writer for the array with an optional include ahead of it, and the facts its header states. The
 * packer and the header both take their stride from Format::Stride for the table's width, so they
 * agree.
 */
#include "formats/TableBytes.h"

#include <string>

#include "cnames/DerivedNames.h"
#include "emit/ByteArrayWriter.h"
#include "format/GroupPacker.h"

namespace quillark {

std::unique_ptr<Packer> PackGroups(const Format& format, const Table& table) {
  return std::make_unique<GroupPacker>(table.size.width, format.rowsPerGroup,
                                       format.Stride(table.size.width), format.pack);
}

std::string ByteTableComment(const Format& format, const Table& table) {
  return std::string(format.name) + ": " + std::string(format.summary) + ", " +
         std::to_string(table.size.width) + "x" + std::to_string(table.size.height) + " px";
}

void WriteInclude(const Table& table, TextFile& file) {
  if (table.opensFile && !table.includeName.empty())
    file.WriteLine("#include \"" + std::string(table.includeName) + "\"");
}

std::unique_ptr<DataWriter> ByteTable(const Format& format, const Table& table, TextFile& file) {
  // Comes before the writer is made, so the include precedes whatever the writer puts in the file.
  WriteInclude(table, file);
  return std::make_unique<ByteArrayWriter>(file, table.arrayName, ByteTableComment(format, table));
}

HeaderFacts ByteTableFacts(const Format& format, const Table& table, size_t bytes) {
  HeaderFacts facts{table.pictureName, table.arrayName, format.macro, format.id, {}, {}};
  // In the order of kByteTableMacros, since the loop below pairs by position: a macro added or
  // moved there needs the same change here.
  const std::string values[] = {
      std::to_string(table.size.width), std::to_string(table.size.height), std::to_string(bytes),
      std::to_string(format.Stride(table.size.width)), std::string(format.macro)};
  for (size_t i = 0; i < std::size(kByteTableMacros); ++i)
    facts.macros.emplace_back(kByteTableMacros[i], values[i]);
  facts.arrays.push_back(
      {"uint8_t", std::string(table.arrayName), MacroName(table.arrayName, "BYTES")});
  return facts;
}

}  // namespace quillark
