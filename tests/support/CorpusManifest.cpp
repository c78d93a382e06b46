#include "tests/support/CorpusManifest.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quillark::testing {
namespace {

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream columns(line);
  for (std::string field; std::getline(columns, field, '\t');)
    fields.push_back(field);
  return fields;
}

}  // namespace

const std::string& ManifestRow::operator[](std::string_view column) const {
  const auto field = fields.find(column);
  if (field == fields.end()) throw std::out_of_range("no column " + std::string(column));
  return field->second;
}

int ManifestRow::Number(std::string_view column) const {
  const std::string& field = (*this)[column];
  return field == "-" ? 0 : std::stoi(field);
}

std::vector<ManifestRow> ReadManifest(const std::string& path) {
  std::ifstream manifest(path);
  std::string line;
  if (!std::getline(manifest, line)) throw std::runtime_error("cannot read " + path);
  const std::vector<std::string> columns = Fields(line);
  std::vector<ManifestRow> rows;
  while (std::getline(manifest, line)) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() != columns.size()) {
      throw std::runtime_error(path + ": bad manifest line: " + line);
    }
    ManifestRow row;
    for (size_t i = 0; i < columns.size(); ++i)
      row.fields.emplace(columns[i], fields[i]);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace quillark::testing
