#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "picture/RowSink.h"

namespace quillark {

// Hands every row to each of its sinks in turn, so that one pass of a reader feeds them all.
class RowTee final : public RowSink {
 public:
  // Null sinks are left out.
  RowTee(std::initializer_list<RowSink*> sinks) {
    for (RowSink* sink : sinks) {
      if (sink != nullptr) sinks_.push_back(sink);
    }
  }

  void TakeRow(int y, const uint32_t* colours, const uint8_t* alpha) override {
    for (RowSink* sink : sinks_)
      sink->TakeRow(y, colours, alpha);
  }

 private:
  std::vector<RowSink*> sinks_;
};

}  // namespace quillark
