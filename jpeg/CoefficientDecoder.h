#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "io/FileStream.h"

// After the declarations of size_t and FILE that it uses.
#include <jpeglib.h>

namespace quillark::jpeg {

// What the decoder reads: a file from its start, optionally with the two bytes at patchOffset
// replaced (the frame's height, so that decoding stops after the rows needed).
struct DecoderInput {
  TFileStream* file = nullptr;
  bool patched = false;
  uint64_t patchOffset = 0;
  uint8_t patch[2] = {0, 0};
};

// One component as the frame header and the scans describe it.
struct Component {
  int hSamp = 1;
  int vSamp = 1;
  // The blocks that hold the component's samples, and the samples themselves.
  int widthInBlocks = 0;
  int heightInBlocks = 0;
  int sampledWidth = 0;
  int sampledHeight = 0;
  // Known once the coefficients are read: the quantisers in natural order (null when no
  // scan carried the component), and for progressive files how many low bits of each
  // coefficient (zigzag order) are still unknown, -1 when nothing of it arrived.
  const uint16_t* quantisers = nullptr;
  const int* unknownBits = nullptr;
};

struct Frame {
  int width = 0;
  int height = 0;
  J_COLOR_SPACE colourSpace = JCS_UNKNOWN;
  bool progressive = false;
  bool arithmetic = false;
  bool adobeMarker = false;
  int maxHSamp = 1;
  int maxVSamp = 1;
  std::vector<Component> components;
};

// libjpeg-turbo's part of the road: markers, Huffman-coded sequential and progressive
// scans, and its message numbers. Every error it raises comes out as EJPEG, a failing read
// of the file as the file's error. The file is read a block at a time, as far as the
// decoder needs it.
class CoefficientDecoder {
 public:
  explicit CoefficientDecoder(const DecoderInput& input);
  ~CoefficientDecoder();
  CoefficientDecoder(const CoefficientDecoder&) = delete;
  CoefficientDecoder& operator=(const CoefficientDecoder&) = delete;

  // Reads the markers up to the first scan.
  const Frame& ReadHeader();
  // Prepares the blocks for BlockRow. A sequential file whose first scan holds every
  // component is decoded an MCU row at a time as its rows are asked for, and nothing after
  // that scan is read; any other file's scans are all read now, every coefficient kept. A scan
  // that uses a Huffman table the file never defined fails with 50; coefficients that would
  // exceed the decoder's budget (the rows kept, or all of them), or entropy decoding beyond
  // its budget, are refused with 54.
  const Frame& ReadCoefficients();
  // The blocks (64 coefficients each, natural order) of one block row of a component. A
  // streamed file's rows must be asked for MCU row by MCU row from the top: a row stays valid
  // until a row two MCU rows below it is asked for. Raises what decoding its MCU row raises.
  JBLOCKROW BlockRow(int component, int row) {
    if (!streamed_) return blockRows_[component][row];
    return StreamedRow(component, row);
  }
  // Decodes the MCU rows of a streamed file that were not asked for, so that Warning() covers
  // the whole of the scan.
  void ReadRemainingRows();
  // The decoder's first warning about damaged data or a file that ends early, in its words;
  // empty when it had none.
  const std::string& Warning() const { return warning_; }

 private:
  struct Source {
    jpeg_source_mgr manager;
    const DecoderInput* input;
    std::vector<JOCTET> block;
    uint64_t position;  // in the file, of the next block
    bool startOfFile;
    // What reading the file raised, carried past libjpeg's frames.
    std::exception_ptr failure;
  };
  struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool patched;
    std::string* warning;
  };
  struct Progress {
    jpeg_progress_mgr manager;
    int scan;
    JDIMENSION iMcuRowsSeen;
    uint64_t work;
  };

  // Runs libjpeg calls; an error they raise unwinds to here and is thrown as EJPEG. The
  // calls must not own anything that needs destroying.
  template <typename Calls>
  void Guarded(Calls calls);
  void MarkUndefinedHuffmanTables();
  int ErrorCode() const;
  void StartStreaming();
  JBLOCKROW StreamedRow(int component, int row);
  void DecodeMcuRow();
  bool UsesUndefinedHuffmanTable() const;

  static void InitSource(j_decompress_ptr info);
  static boolean FillInputBuffer(j_decompress_ptr info);
  static void SkipInputData(j_decompress_ptr info, long count);
  static void TermSource(j_decompress_ptr info);
  [[noreturn]] static void ErrorExit(j_common_ptr info);
  static void EmitMessage(j_common_ptr info, int level);
  static void OutputMessage(j_common_ptr info);
  static void Monitor(j_common_ptr info);
  static void KeepBlock(j_decompress_ptr info, jpeg_component_info* component, JCOEFPTR block,
                        JSAMPARRAY output, JDIMENSION column);

  jpeg_decompress_struct info_{};
  Errors errors_{};
  Source source_{};
  Progress progress_{};
  DecoderInput input_;
  std::string warning_;
  bool tablesMarked_ = false;
  Frame frame_;
  std::vector<std::vector<JBLOCKROW>> blockRows_;

  // A streamed file: the last two MCU rows decoded, the even ones first, of each component;
  // the decoder hands its blocks over in place of its inverse DCT.
  bool streamed_ = false;
  int mcuRowsDecoded_ = 0;
  std::vector<std::unique_ptr<JBLOCK[]>> mcuRows_;
  // Where the decoder would put the samples; only the position in them is used, to tell
  // which block row of the MCU row a block belongs to.
  std::vector<std::vector<JSAMPROW>> sampleRows_;
  std::vector<JSAMPARRAY> samplePlanes_;
};

}  // namespace quillark::jpeg
