#pragma once

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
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
  // Reads the scans: all of them, or only the first when it holds every component of a
  // sequential file, where a decoder that streams rows stops. A scan that uses a Huffman
  // table the file never defined fails with 50; a picture whose coefficients or entropy
  // decoding would exceed the decoder's budget is refused with 54.
  const Frame& ReadCoefficients();
  // The 64 coefficients (natural order) of a block, after ReadCoefficients.
  const JCOEF* Block(int component, int row, int column) const {
    return blockRows_[component][row][column];
  }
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
    // The data needed has been read: nothing but an end-of-image marker follows.
    bool ended;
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
    bool stopAfterFirstScan;
    Source* source;
  };

  // Runs libjpeg calls; an error they raise unwinds to here and is thrown as EJPEG. The
  // calls must not own anything that needs destroying.
  template <typename Calls>
  void Guarded(Calls calls);
  void MarkUndefinedHuffmanTables();
  int ErrorCode() const;
  bool UsesUndefinedHuffmanTable() const;

  static void InitSource(j_decompress_ptr info);
  static boolean FillInputBuffer(j_decompress_ptr info);
  static void SkipInputData(j_decompress_ptr info, long count);
  static void TermSource(j_decompress_ptr info);
  [[noreturn]] static void ErrorExit(j_common_ptr info);
  static void EmitMessage(j_common_ptr info, int level);
  static void OutputMessage(j_common_ptr info);
  static void Monitor(j_common_ptr info);

  jpeg_decompress_struct info_{};
  Errors errors_{};
  Source source_{};
  Progress progress_{};
  DecoderInput input_;
  std::string warning_;
  bool tablesMarked_ = false;
  Frame frame_;
  std::vector<std::vector<JBLOCKROW>> blockRows_;
};

}  // namespace quillark::jpeg
