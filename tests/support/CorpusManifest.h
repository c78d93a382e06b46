#pragma once

#include <map>
#include <string>
#include <vector>

namespace quillark::testing {

// One line of a corpus's manifest.tsv: its fields under the names the first line gives the
// columns.
class ManifestRow {
 public:
  explicit ManifestRow(std::map<std::string, std::string> fields) : fields_(std::move(fields)) {}

  // The field in that column; throws std::runtime_error when the manifest has no such column.
  const std::string& operator[](const std::string& column) const;
  // The field as a whole number, 0 for "-" (a field that does not apply).
  int Number(const std::string& column) const;

 private:
  std::map<std::string, std::string> fields_;
};

// The lines of a manifest after its column names. Throws std::runtime_error when the file
// cannot be read, has no lines, or a line has more or fewer fields than there are columns.
std::vector<ManifestRow> ReadCorpusManifest(const std::string& path);

// A corpus file's name as a test's name: without its extension, '_' for anything but letters
// and digits.
std::string TestNameOf(const std::string& file);

}  // namespace quillark::testing
