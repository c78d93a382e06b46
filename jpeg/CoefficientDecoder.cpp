#include "jpeg/CoefficientDecoder.h"

#include <jerror.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "jpeg/JpegError.h"

// The decoder's internal interfaces, after jpeglib.h: its inverse DCT's entry points.
#include <jpegint.h>

namespace quillark::jpeg {
namespace {

// A file that needs all its scans has every coefficient of the decoded rows kept; this bounds
// that store (a 2048 x 2048 picture takes at most 25 MB).
constexpr uint64_t kCoefficientBudget = 40ull << 20;
// A streamed file keeps two MCU rows; this bounds them. 65,535 columns of the usual samplings
// take 6 to 9 MB; only the densest MCUs (ten blocks for eight columns) pass it that wide.
constexpr uint64_t kStreamedRowBudget = 16ull << 20;
// Coefficient visits of the entropy decoder over all scans: twice what a usual progressive
// picture needs at the coefficient budget, low enough to decode well within a second.
constexpr uint64_t kWorkBudget = 100'000'000;

const JOCTET kFakeEndOfImage[2] = {0xFF, JPEG_EOI};
// The file is read in blocks of this size, whatever its length.
constexpr size_t kBlockSize = 64 * 1024;

// More codes than a table can hold: no table a file defines looks like this, and building
// it fails, so a scan that uses it stops at its start.
void MarkAsUndefined(JHUFF_TBL& table) {
  table.bits[15] = 255;
  table.bits[16] = 255;
}

bool IsMarkedUndefined(const JHUFF_TBL& table) {
  int codes = 0;
  for (int length = 1; length <= 16; ++length)
    codes += table.bits[length];
  return codes > 256;
}

// What the decoder checks when it builds a table from its code counts.
bool BuildsCleanly(const JHUFF_TBL& table, bool dc) {
  int symbols = 0;
  long code = 0;
  bool started = false;
  int longest = 0;
  for (int length = 1; length <= 16; ++length) {
    if (table.bits[length] > 0) longest = length;
  }
  for (int length = 1; length <= longest; ++length) {
    symbols += table.bits[length];
    if (symbols > 256) return false;
    started = started || table.bits[length] > 0;
    if (!started) continue;
    code += table.bits[length];
    // The all-ones code of a length is reserved.
    if (code >= (1L << length)) return false;
    code <<= 1;
  }
  if (dc) {
    for (int i = 0; i < symbols; ++i) {
      if (table.huffval[i] > 15) return false;
    }
  }
  return true;
}

uint64_t RoundUp(uint64_t value, uint64_t multiple) {
  return (value + multiple - 1) / multiple * multiple;
}

}  // namespace

template <typename Calls>
void CoefficientDecoder::Guarded(Calls calls) {
  if (setjmp(errors_.jump) != 0) {
    if (source_.failure) std::rethrow_exception(source_.failure);
    throw EJPEG(ErrorCode());
  }
  calls();
}

CoefficientDecoder::CoefficientDecoder(const DecoderInput& input) : input_(input) {
  // libjpeg hands the callbacks pointers to the first member of these.
  static_assert(std::is_standard_layout_v<Source> && std::is_standard_layout_v<Errors> &&
                std::is_standard_layout_v<Progress>);
  info_.err = jpeg_std_error(&errors_.manager);
  errors_.manager.error_exit = ErrorExit;
  errors_.manager.emit_message = EmitMessage;
  errors_.manager.output_message = OutputMessage;
  errors_.patched = input_.patched;
  errors_.warning = &warning_;
  Guarded([this] { jpeg_create_decompress(&info_); });
  // Whatever JPEGMEM says: every coefficient stays in memory, within the budget above.
  info_.mem->max_memory_to_use = 0;

  source_.manager.init_source = InitSource;
  source_.manager.fill_input_buffer = FillInputBuffer;
  source_.manager.skip_input_data = SkipInputData;
  source_.manager.resync_to_restart = jpeg_resync_to_restart;
  source_.manager.term_source = TermSource;
  source_.input = &input_;
  source_.block.resize(kBlockSize);
  source_.position = 0;
  source_.startOfFile = true;
  info_.src = &source_.manager;

  progress_.manager.progress_monitor = Monitor;
  info_.progress = &progress_.manager;
}

CoefficientDecoder::~CoefficientDecoder() {
  jpeg_destroy_decompress(&info_);
}

const Frame& CoefficientDecoder::ReadHeader() {
  Guarded([this] { jpeg_read_header(&info_, TRUE); });
  frame_.width = static_cast<int>(info_.image_width);
  frame_.height = static_cast<int>(info_.image_height);
  frame_.colourSpace = info_.jpeg_color_space;
  frame_.progressive = info_.progressive_mode != 0;
  frame_.arithmetic = info_.arith_code != 0;
  frame_.adobeMarker = info_.saw_Adobe_marker != 0;
  frame_.maxHSamp = info_.max_h_samp_factor;
  frame_.maxVSamp = info_.max_v_samp_factor;
  frame_.components.clear();
  for (int c = 0; c < info_.num_components; ++c) {
    const jpeg_component_info& header = info_.comp_info[c];
    Component component;
    component.hSamp = header.h_samp_factor;
    component.vSamp = header.v_samp_factor;
    component.widthInBlocks = static_cast<int>(header.width_in_blocks);
    component.heightInBlocks = static_cast<int>(header.height_in_blocks);
    component.sampledWidth = static_cast<int>(header.downsampled_width);
    component.sampledHeight = static_cast<int>(header.downsampled_height);
    frame_.components.push_back(component);
  }
  return frame_;
}

const Frame& CoefficientDecoder::ReadCoefficients() {
  if (!info_.progressive_mode && info_.comps_in_scan == info_.num_components) {
    StartStreaming();
    return frame_;
  }
  uint64_t coefficientBytes = 0;
  for (int c = 0; c < info_.num_components; ++c) {
    const jpeg_component_info& header = info_.comp_info[c];
    coefficientBytes += RoundUp(header.width_in_blocks, header.h_samp_factor) *
                        RoundUp(header.height_in_blocks, header.v_samp_factor) * sizeof(JBLOCK);
  }
  if (coefficientBytes > kCoefficientBudget) throw EJPEG(JERR_OUT_OF_MEMORY);

  MarkUndefinedHuffmanTables();
  progress_.scan = info_.input_scan_number;
  jvirt_barray_ptr* arrays = nullptr;
  Guarded([this, &arrays] { arrays = jpeg_read_coefficients(&info_); });

  blockRows_.assign(info_.num_components, {});
  for (int c = 0; c < info_.num_components; ++c) {
    jpeg_component_info& header = info_.comp_info[c];
    Component& component = frame_.components[c];
    component.quantisers = header.quant_table ? header.quant_table->quantval : nullptr;
    component.unknownBits = info_.progressive_mode ? info_.coef_bits[c] : nullptr;
    std::vector<JBLOCKROW>& rows = blockRows_[c];
    rows.resize(header.height_in_blocks);
    Guarded([this, &rows, arrays, c] {
      for (JDIMENSION row = 0; row < rows.size(); ++row) {
        rows[row] = info_.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&info_), arrays[c],
                                                  row, 1, FALSE)[0];
      }
    });
  }
  return frame_;
}

// The decoder's one-pass road without its inverse DCT, upsampling and colour conversion:
// raw rows whose blocks KeepBlock takes over.
void CoefficientDecoder::StartStreaming() {
  const int count = info_.num_components;
  const int keptRows = std::min<int>(2, static_cast<int>(info_.total_iMCU_rows));
  uint64_t rowBytes = 0;
  for (int c = 0; c < count; ++c) {
    const jpeg_component_info& header = info_.comp_info[c];
    rowBytes += uint64_t{header.width_in_blocks} * header.v_samp_factor * sizeof(JBLOCK);
  }
  if (rowBytes * keptRows > kStreamedRowBudget) throw EJPEG(JERR_OUT_OF_MEMORY);

  MarkUndefinedHuffmanTables();
  progress_.scan = info_.input_scan_number;
  info_.raw_data_out = TRUE;
  info_.client_data = this;
  Guarded([this] { jpeg_start_decompress(&info_); });
  streamed_ = true;
  mcuRows_.clear();
  sampleRows_.assign(count, {});
  samplePlanes_.assign(count, nullptr);
  for (int c = 0; c < count; ++c) {
    const jpeg_component_info& header = info_.comp_info[c];
    mcuRows_.push_back(std::make_unique<JBLOCK[]>(size_t{header.width_in_blocks} *
                                                  header.v_samp_factor * keptRows));
    sampleRows_[c].resize(size_t{DCTSIZE} * header.v_samp_factor);
    samplePlanes_[c] = sampleRows_[c].data();
    info_.idct->inverse_DCT[c] = KeepBlock;
    frame_.components[c].quantisers = header.quant_table ? header.quant_table->quantval : nullptr;
  }
}

JBLOCKROW CoefficientDecoder::StreamedRow(int component, int row) {
  const int rowsPerMcuRow = info_.comp_info[component].v_samp_factor;
  const int mcuRow = row / rowsPerMcuRow;
  if (mcuRow < mcuRowsDecoded_ - 2 || mcuRow >= static_cast<int>(info_.total_iMCU_rows)) {
    throw std::logic_error("block row asked for out of the streamed order");
  }
  while (mcuRowsDecoded_ <= mcuRow)
    DecodeMcuRow();
  const size_t first = size_t{info_.comp_info[component].width_in_blocks} *
                       ((mcuRow % 2) * rowsPerMcuRow + row % rowsPerMcuRow);
  return &mcuRows_[component][first];
}

void CoefficientDecoder::DecodeMcuRow() {
  Guarded([this] {
    jpeg_read_raw_data(&info_, samplePlanes_.data(), info_.max_v_samp_factor * DCTSIZE);
  });
  ++mcuRowsDecoded_;
}

void CoefficientDecoder::ReadRemainingRows() {
  if (!streamed_) return;
  while (mcuRowsDecoded_ < static_cast<int>(info_.total_iMCU_rows))
    DecodeMcuRow();
}

// In place of the inverse DCT: the block goes to its place in the MCU row being decoded, its
// block row told by the sample row it would have been written to.
void CoefficientDecoder::KeepBlock(j_decompress_ptr info, jpeg_component_info* component,
                                   JCOEFPTR block, JSAMPARRAY output, JDIMENSION column) {
  auto& self = *static_cast<CoefficientDecoder*>(info->client_data);
  const int c = component->component_index;
  const int rowInMcuRow = static_cast<int>(output - self.sampleRows_[c].data()) / DCTSIZE;
  const size_t row =
      size_t{static_cast<unsigned>(self.mcuRowsDecoded_ % 2)} * component->v_samp_factor +
      rowInMcuRow;
  std::memcpy(self.mcuRows_[c][row * component->width_in_blocks + column / DCTSIZE], block,
              sizeof(JBLOCK));
}

// libjpeg-turbo puts its standard tables into the slots a file leaves empty; the slots get
// marked tables instead, which a later DHT overwrites in place.
void CoefficientDecoder::MarkUndefinedHuffmanTables() {
  Guarded([this] {
    for (int slot = 0; slot < NUM_HUFF_TBLS; ++slot) {
      for (JHUFF_TBL** table : {&info_.dc_huff_tbl_ptrs[slot], &info_.ac_huff_tbl_ptrs[slot]}) {
        if (*table != nullptr) continue;
        *table = jpeg_alloc_huff_table(reinterpret_cast<j_common_ptr>(&info_));
        MarkAsUndefined(**table);
      }
    }
  });
  tablesMarked_ = true;
}

int CoefficientDecoder::ErrorCode() const {
  const int code = errors_.manager.msg_code;
  if (code == JERR_BAD_HUFF_TABLE && tablesMarked_ && UsesUndefinedHuffmanTable()) {
    return JERR_NO_HUFF_TABLE;
  }
  return code;
}

// Whether the first table of the current scan that the decoder could not build is a
// marked one, walking the tables in the order the decoder builds them.
bool CoefficientDecoder::UsesUndefinedHuffmanTable() const {
  struct Use {
    bool used;
    bool dc;
    int number;
  };
  const bool dcBand = info_.Ss == 0;
  for (int i = 0; i < info_.comps_in_scan; ++i) {
    const jpeg_component_info& component = *info_.cur_comp_info[i];
    const Use uses[] = {
        {!info_.progressive_mode || (dcBand && info_.Ah == 0), true, component.dc_tbl_no},
        {!info_.progressive_mode || !dcBand, false, component.ac_tbl_no}};
    for (const Use& use : uses) {
      if (!use.used || use.number < 0 || use.number >= NUM_HUFF_TBLS) continue;
      const JHUFF_TBL* table =
          use.dc ? info_.dc_huff_tbl_ptrs[use.number] : info_.ac_huff_tbl_ptrs[use.number];
      if (IsMarkedUndefined(*table)) return true;
      if (!BuildsCleanly(*table, use.dc)) return false;
    }
  }
  return false;
}

void CoefficientDecoder::InitSource(j_decompress_ptr) {}

// The file block by block, with the patch in place; past its end an end-of-image marker as
// often as the decoder asks, with a warning.
boolean CoefficientDecoder::FillInputBuffer(j_decompress_ptr info) {
  Source& source = *reinterpret_cast<Source*>(info->src);
  const DecoderInput& input = *source.input;
  size_t count = 0;
  try {
    input.file->Seek(source.position);
    count = input.file->Read(source.block.data(), source.block.size());
  } catch (...) {
    source.failure = std::current_exception();
  }
  // Unwinds only once the handler above has finished with the exception.
  if (source.failure) ERREXIT(info, JERR_FILE_READ);
  if (count > 0) {
    if (input.patched) {
      for (uint64_t i = 0; i < 2; ++i) {
        const uint64_t at = input.patchOffset + i;
        if (at >= source.position && at < source.position + count) {
          source.block[at - source.position] = input.patch[i];
        }
      }
    }
    source.position += count;
    source.manager.next_input_byte = source.block.data();
    source.manager.bytes_in_buffer = count;
    source.startOfFile = false;
    return TRUE;
  }
  if (source.startOfFile) ERREXIT(info, JERR_INPUT_EMPTY);
  WARNMS(info, JWRN_JPEG_EOF);
  source.manager.next_input_byte = kFakeEndOfImage;
  source.manager.bytes_in_buffer = sizeof kFakeEndOfImage;
  return TRUE;
}

// What the decoder skips (segments it does not use) is not read.
void CoefficientDecoder::SkipInputData(j_decompress_ptr info, long count) {
  if (count <= 0) return;
  Source& source = *reinterpret_cast<Source*>(info->src);
  if (static_cast<size_t>(count) <= source.manager.bytes_in_buffer) {
    source.manager.next_input_byte += count;
    source.manager.bytes_in_buffer -= static_cast<size_t>(count);
    return;
  }
  source.position += static_cast<uint64_t>(count) - source.manager.bytes_in_buffer;
  source.manager.bytes_in_buffer = 0;
}

void CoefficientDecoder::TermSource(j_decompress_ptr) {}

void CoefficientDecoder::ErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
}

// Warnings and traces are not shown: damaged data that only warns is drawn as decoded. The
// first warning about the data is kept, so that the caller can say the picture may be damaged.
// Unknown marker contents are no damage; nor are the bytes left over after a scan when the
// frame was shortened, since the decoder stops reading its scans early then.
void CoefficientDecoder::EmitMessage(j_common_ptr info, int level) {
  Errors& errors = *reinterpret_cast<Errors*>(info->err);
  if (level >= 0 || !errors.warning->empty()) return;
  switch (errors.manager.msg_code) {
    case JWRN_ADOBE_XFORM:
    case JWRN_JFIF_MAJOR:
    case JWRN_BOGUS_ICC:
      return;
    case JWRN_EXTRANEOUS_DATA:
      if (errors.patched) return;
      break;
  }
  char text[JMSG_LENGTH_MAX];
  errors.manager.format_message(info, text);
  *errors.warning = text;
}

void CoefficientDecoder::OutputMessage(j_common_ptr) {}

// Called before each step of the input: counts the entropy decoder's work.
void CoefficientDecoder::Monitor(j_common_ptr common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  Progress& progress = *reinterpret_cast<Progress*>(info->progress);
  if (info->input_scan_number != progress.scan) {
    progress.scan = info->input_scan_number;
    progress.iMcuRowsSeen = 0;
  }
  if (info->input_iMCU_row > progress.iMcuRowsSeen) {
    uint64_t blocksPerRow = uint64_t{info->MCUs_per_row} * info->blocks_in_MCU;
    if (info->comps_in_scan == 1) {
      const jpeg_component_info& component = *info->cur_comp_info[0];
      blocksPerRow = uint64_t{component.width_in_blocks} * component.v_samp_factor;
    }
    const uint64_t coefficients = info->progressive_mode ? info->Se - info->Ss + 1 : DCTSIZE2;
    progress.work += (info->input_iMCU_row - progress.iMcuRowsSeen) * blocksPerRow * coefficients;
    progress.iMcuRowsSeen = info->input_iMCU_row;
    if (progress.work > kWorkBudget) ERREXIT1(info, JERR_OUT_OF_MEMORY, 0);
  }
}

}  // namespace quillark::jpeg
