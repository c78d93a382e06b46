#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/app/CorpusPicture.h"

namespace quillark::testing {

inline const std::string kConvert = QUILLARK_CONVERT;

// What the program wrote to standard error without its warnings (" warning: " lines), for
// tests of other behaviours.
inline std::string WithoutWarnings(const std::string& err) {
  std::string kept;
  for (size_t start = 0; start < err.size();) {
    const size_t end = std::min(err.find('\n', start), err.size() - 1) + 1;
    const std::string line = err.substr(start, end - start);
    if (line.find(": warning: ") == std::string::npos) kept += line;
    start = end;
  }
  return kept;
}

// A preparation for RunCommand: the program runs with the fault shim preloaded, failing it on
// files whose path holds `file`. `fault` is "EIO" (reads fail from byte `at` on), "ENOSPC"
// (every write fails, as on a full disk) or a signal's number (raised at the first write).
inline std::function<void()> WithFault(const std::string& file, const std::string& fault,
                                       uint64_t at = 0) {
  return [=] {
    setenv("LD_PRELOAD", QUILLARK_FAULT_SHIM, 1);
    // The shim comes before the sanitizers' run time, which they would otherwise refuse.
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS",
           ((asan != nullptr ? std::string(asan) + ":" : "") + "verify_asan_link_order=0").c_str(),
           1);
    setenv("QUILLARK_FAULT_FILE", file.c_str(), 1);
    setenv("QUILLARK_FAULT", fault.c_str(), 1);
    setenv("QUILLARK_FAULT_AT", std::to_string(at).c_str(), 1);
  };
}

}  // namespace quillark::testing
