/*
 * Reads a tab-separated manifest into rows whose fields are looked up by column name.
 * ReadCorpusManifest splits the first line into names, then pairs them with the fields of each
 * later line. An uneven line throws, so a row holds a field for every column. TestNameOf turns a
 * file name into one a test can bear.
 */
#include "tests/support/CorpusManifest.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quillark::testing {
namespace {

// Empty fields are kept, so columns stay in step: "a\t\tb" gives three fields and "a\t" two. An
// empty line gives none.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream columns(line);
  for (std::string field; std::getline(columns, field, '\t');)
    fields.push_back(field);
  // getline drops an empty last field.
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

}  // namespace

const std::string& ManifestRow::operator[](const std::string& column) const {
  const auto field = fields_.find(column);
  if (field == fields_.end()) throw std::runtime_error("the manifest has no column " + column);
  return field->second;
}

int ManifestRow::Number(const std::string& column) const {
  const std::string& field = (*this)[column];
  // std::stoi throws std::invalid_argument for a field that does not start with a number, an empty
  // one included.
  return field == "-" ? 0 : std::stoi(field);
}

std::vector<ManifestRow> ReadCorpusManifest(const std::string& path) {
  std::ifstream manifest(path);
  std::string line;
  // Fails alike for a file that does not open and for an empty one.
  if (!std::getline(manifest, line)) throw std::runtime_error("cannot read " + path);
  const std::vector<std::string> columns = Fields(line);
  std::vector<ManifestRow> rows;
  while (std::getline(manifest, line)) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() != columns.size()) {
      throw std::runtime_error(path + ": " + std::to_string(fields.size()) + " fields, not " +
                               std::to_string(columns.size()) + ": " + line);
    }
    std::map<std::string, std::string> named;
    for (size_t i = 0; i < columns.size(); ++i)
      named.emplace(columns[i], fields[i]);
    rows.emplace_back(std::move(named));
  }
  return rows;
}

// "a-b.v2.png" becomes "a_b_v2": only the last extension goes. Names that differ just in
// punctuation come out the same.
std::string TestNameOf(const std::string& file) {
  std::string name = file.substr(0, file.rfind('.'));
  for (char& ch : name) {
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
}

}  // namespace quillark::testing
