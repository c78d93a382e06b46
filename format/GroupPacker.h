#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "format/DataSink.h"
#include "format/GroupLayouts.h"
#include "format/Packer.h"

namespace quillark {

// Packs values of up to 8 bits into bytes a group of rows at a time (GroupLayouts.h), every
// group on fresh bytes with its padding bits 0; a last group of fewer rows has its missing
// rows' bits 0. `prefix` goes before the first row.
class GroupPacker final : public Packer {
 public:
  GroupPacker(int width, int rowsPerGroup, size_t groupBytes, PackGroup pack,
              std::vector<DataUnit> prefix = {});

  void Begin(DataSink& out) override;
  void Pack(int y, const uint32_t* values, const uint8_t* alpha, DataSink& out) override;
  void Finish(DataSink& out) override;

 private:
  void PackGroup(DataSink& out);

  int width_;
  int rowsPerGroup_;
  ::quillark::PackGroup pack_;
  std::vector<DataUnit> prefix_;
  std::vector<uint8_t> values_;  // the group's rows
  std::vector<uint8_t> bytes_;   // the group packed
  std::vector<DataUnit> units_;
  int rowsHeld_ = 0;
};

}  // namespace quillark
