#pragma once

#include <filesystem>
#include <string>

#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace quillark::testing {

inline const std::string kData = QUILLARK_TEST_DATA;

// Copies a corpus picture ("bmp/NAME" or "jpeg/NAME") into `dir` as `name` followed by the
// picture's extension and returns its path there.
inline std::string Picture(const TempDir& dir, const std::string& corpusFile,
                           const std::string& name) {
  const std::string path = dir / (name + std::filesystem::path(corpusFile).extension().string());
  std::filesystem::copy_file(kData + "/" + corpusFile, path);
  return path;
}

// The pixels a corpus picture decodes to.
inline Raster Expected(const std::string& corpusFile) {
  const std::filesystem::path file(corpusFile);
  return ReadPng(kData + "/" + file.parent_path().string() + "/expected/" + file.stem().string() +
                 ".png");
}

}  // namespace quillark::testing
