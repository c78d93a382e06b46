#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "format/Quantiser.h"

namespace quillark {

// Another quantiser's values, with every pixel of opacity below 128 given the chroma key's
// value instead, as a chroma-keyed image shows transparency: pixels of the key are not drawn.
// Counts the visible pixels whose value is the key, which vanish as well.
class ChromaKeyQuantiser final : public Quantiser {
 public:
  // `key` is the key's value, `keyName` how the warning calls it ("#00FF00").
  ChromaKeyQuantiser(std::unique_ptr<Quantiser> colours, uint32_t key, std::string keyName,
                     int width)
      : colours_(std::move(colours)), key_(key), keyName_(std::move(keyName)), width_(width) {}

  void Quantise(int y, const uint32_t* colours, const uint8_t* alpha, uint32_t* values) override {
    colours_->Quantise(y, colours, alpha, values);
    for (int x = 0; x < width_; ++x) {
      if (alpha != nullptr && alpha[x] < 128) {
        values[x] = key_;
      } else if (values[x] == key_) {
        ++hidden_;
      }
    }
  }

  std::string Warning() const override {
    if (hidden_ == 0) return {};
    const bool one = hidden_ == 1;
    return std::to_string(hidden_) + (one ? " visible pixel has" : " visible pixels have") +
           " the chroma key's colour " + keyName_ + " and " + (one ? "is" : "are") +
           " drawn transparent";
  }

 private:
  std::unique_ptr<Quantiser> colours_;
  uint32_t key_;
  std::string keyName_;
  int width_;
  size_t hidden_ = 0;
};

}  // namespace quillark
