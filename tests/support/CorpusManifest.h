#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillark::testing {

// One line of a corpus manifest: its fields under the column names of the manifest's first line.
struct ManifestRow {
  std::map<std::string, std::string, std::less<>> fields;

  // Throws std::out_of_range when the manifest has no such column.
  const std::string& operator[](std::string_view column) const;
  // The field as a decimal number; 0 for "-".
  int Number(std::string_view column) const;
};

// Reads a corpus's manifest.tsv: tab-separated fields, column names on the first line. Throws
// std::runtime_error when the file is missing or a line has a different number of fields.
std::vector<ManifestRow> ReadManifest(const std::string& path);

}  // namespace quillark::testing
