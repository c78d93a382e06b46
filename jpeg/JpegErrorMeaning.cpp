/*
 * Turns a decoder message number into a lower-case phrase without a full stop, which a caller can
 * set into a sentence of its own. The cases use the names in jerror.h, whose values are positions
 * in an enum, so a number is only meaningful with the header this was compiled against. The views
 * point at string literals and stay valid after the call.
 */
#include "jpeg/JpegErrorMeaning.h"

#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

namespace quillark {

std::string_view JpegErrorMeaning(int code) {
  switch (code) {
    case JERR_ARITH_NOTIMPL:
      return "arithmetic coding is not supported";
    case JERR_BAD_COMPONENT_ID:
      return "a scan names a colour component the frame does not have";
    case JERR_BAD_DCT_COEF:
      return "a coefficient is out of range";
    case JERR_BAD_HUFF_TABLE:
      return "a Huffman table is malformed";
    case JERR_BAD_J_COLORSPACE:
    case JERR_CONVERSION_NOTIMPL:
      return "its colour space is not supported";
    case JERR_BAD_LENGTH:
      return "a marker has an impossible length";
    case JERR_BAD_MCU_SIZE:
    case JERR_BAD_SAMPLING:
      return "its sampling factors are not supported";
    case JERR_BAD_PRECISION:
      return "only 8-bit samples are supported";
    case JERR_BAD_PROGRESSION:
      return "a progressive scan is out of order";
    case JERR_CCIR601_NOTIMPL:
      return "CCIR 601 sampling is not supported";
    case JERR_COMPONENT_COUNT:
      return "it has too many colour components";
    case JERR_DAC_INDEX:
    case JERR_DAC_VALUE:
      return "an arithmetic coding table is malformed";
    case JERR_DHT_INDEX:
      return "a Huffman table has an impossible number";
    case JERR_DQT_INDEX:
      return "a quantisation table has an impossible number";
    case JERR_EMPTY_IMAGE:
      return "the picture has no rows";
    case JERR_EOI_EXPECTED:
      return "it holds more scans than it should";
    case JERR_FILE_READ:
      return "the file could not be read";
    // Upsampler raises this when a component's factor does not divide the largest one, as with 2
    // against 3.
    case JERR_FRACT_SAMPLE_NOTIMPL:
      return "fractional sampling is not supported";
    // The same words as for JERR_BAD_HUFF_TABLE: the numbers differ, what they say about the file
    // does not.
    case JERR_HUFF_CLEN_OVERFLOW:
    case JERR_HUFF_MISSING_CODE:
      return "a Huffman table is malformed";
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW:
      return "the picture is too large";
    // TJPEGImage raises this number too, when pixels are asked for before a load.
    case JERR_INPUT_EMPTY:
      return "the file is empty";
    case JERR_INPUT_EOF:
      return "the file ends too early";
    case JERR_MISMATCHED_QUANT_TABLE:
      return "a quantisation table changes between scans";
    case JERR_NO_HUFF_TABLE:
      return "a scan uses a Huffman table that is not defined";
    case JERR_NO_IMAGE:
      return "the file holds no picture";
    case JERR_NO_QUANT_TABLE:
      return "a quantisation table is missing";
    case JERR_NO_SOI:
      return "not a JPEG file";
    case JERR_NOTIMPL:
      return "it uses features the decoder does not support together";
    case JERR_SOF_UNSUPPORTED:
      return "its kind of JPEG (lossless or hierarchical) is not supported";
    // DecodeRows raises this itself, before reading any coefficients, when its sample budgets are
    // exceeded. A grey picture 10,000 wide of which 1,000 columns are shown has 9,000 hidden ones,
    // so 223 rows make 2,007,000 samples, over the 2,000,000 allowed.
    case JERR_OUT_OF_MEMORY:
      return "the picture needs more memory than the decoder allows";
    case JERR_SOF_DUPLICATE:
      return "it has two frame headers";
    case JERR_SOF_NO_SOS:
      return "its frame has no scan";
    case JERR_SOI_DUPLICATE:
      return "it has two start markers";
    case JERR_SOS_NO_SOF:
      return "a scan comes before the frame header";
    case JERR_UNKNOWN_MARKER:
      return "it holds an unknown marker";
    // Any number not listed ends here, so callers must be ready for an empty phrase.
    default:
      return "";
  }
}

}  // namespace quillark
