/*
 * Drives libspng over an edited stream of the file and turns its error codes into exceptions.
 * Calls follow the file's order: ReadHeader, StartImage, ReadScanline until it returns false, then
 * ReadChunksAfterImage. libspng pulls its bytes through Source::Read, which notes why a read
 * failed, and Check uses that note once control is back in C++. LimitReading can change the cap on
 * file bytes along the way.
 */
#include "png/PngContext.h"

#include <spng.h>

#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "png/ChunkSource.h"
#include "png/DecodeBudget.h"
#include "png/PngError.h"

namespace quillark::png {

// libspng is C: an error of the file's reading must not leave through its frames, so it is
// kept here and raised again once libspng has returned.
class PngContext::Source {
 public:
  explicit Source(TFileStream& stream) : chunks_(stream) {}

  // libspng's read callback; `user` is the Source registered in the constructor.
  static int Read(spng_ctx*, void* user, void* destination, size_t length) {
    Source& source = *static_cast<Source*>(user);
    try {
      switch (source.chunks_.Read(static_cast<uint8_t*>(destination), length)) {
        case ChunkSource::Outcome::Done:
          return 0;
        case ChunkSource::Outcome::End:
          return SPNG_IO_EOF;
        case ChunkSource::Outcome::TooLong:
          source.tooLong_ = true;
          break;
      }
    } catch (...) {
      source.readFailure_ = std::current_exception();
    }
    // Both the limit and a caught exception end here with the same code; Check tells them apart by
    // the state kept in Source.
    return SPNG_IO_ERROR;
  }
  ChunkSource& Chunks() { return chunks_; }
  bool TooLong() const { return tooLong_; }
  // Raises the reading's error, if there was one.
  void RaiseReadFailure() const {
    if (readFailure_) std::rethrow_exception(readFailure_);
  }

 private:
  ChunkSource chunks_;
  bool tooLong_ = false;
  std::exception_ptr readFailure_;
};

PngContext::PngContext(TFileStream& stream)
    : source_(std::make_unique<Source>(stream)), context_(spng_ctx_new(0), spng_ctx_free) {
  // spng_ctx_new returns null when it cannot allocate.
  if (!context_) throw std::bad_alloc();
  Check(spng_set_png_stream(context_.get(), Source::Read, source_.get()));
  // Only width is bounded tightly, as it sets the size of the decoder's row buffers.
  Check(spng_set_image_limits(context_.get(), kMaxWidth, 0x7FFFFFFF));
  // Holds from the first byte read, until LimitReading replaces it.
  source_->Chunks().SetLimit(kMaxFileBytes);
}

// Defined here because destroying the owned Source needs its complete type.
PngContext::~PngContext() = default;

void PngContext::Check(int error) const {
  switch (error) {
    case SPNG_OK:
      return;
    case SPNG_IO_EOF:
      throw EPNG("the file is cut short");
    case SPNG_IO_ERROR:
      // Raised before anything else, so the caller gets the stream's own exception and not a
      // general EPNG.
      source_->RaiseReadFailure();
      if (source_->TooLong()) {
        throw EPNG("more than " + std::to_string(source_->Chunks().Limit() >> 20) +
                   " MiB of the file read before the picture was complete");
      }
      break;
    case SPNG_EWIDTH:
    case SPNG_EUSER_WIDTH:
      throw EPNG("invalid image width: 0, or more than " + std::to_string(kMaxWidth) + " pixels");
    case SPNG_EIDAT_TOO_SHORT:
      throw EPNG("the image data ends before the picture does");
    case SPNG_EIDAT_STREAM:
      throw EPNG("the compressed image data is damaged");
    case SPNG_ECHUNK_POS:
      throw EPNG("invalid chunk position: a chunk out of place, or no image data");
    default:
      break;
  }
  throw EPNG(spng_strerror(error));
}

PngHeader PngContext::ReadHeader() {
  // libspng reads the signature and the header at once and calls a short file cut short,
  // whatever it holds.
  constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
  // Must come before libspng's first read, while the buffer still holds the start of the file.
  const std::string_view start = source_->Chunks().Start(kSignature.size());
  if (start.empty()) throw EPNG("the file is empty");
  // Asks whether the signature starts with the file's bytes, not the reverse: a file of just its
  // first three bytes passes here and is then reported as cut short.
  if (!kSignature.starts_with(start)) throw EPNG("invalid signature: not a PNG file");
  spng_ihdr ihdr{};
  Check(spng_get_ihdr(context_.get(), &ihdr));
  PngHeader header;
  header.width = ihdr.width;
  header.height = ihdr.height;
  header.depth = ihdr.bit_depth;
  header.colourType = static_cast<ColourType>(ihdr.color_type);
  header.interlaced = ihdr.interlace_method != SPNG_INTERLACE_NONE;
  return header;
}

PngColours PngContext::StartImage() {
  // With no output buffer and the progressive flag this only prepares decoding. It reads up to the
  // image data, so PLTE and tRNS are known afterwards.
  Check(spng_decode_image(context_.get(), nullptr, 0, SPNG_FMT_RAW, SPNG_DECODE_PROGRESSIVE));
  PngColours colours;
  spng_plte plte{};
  // SPNG_ECHUNKAVAIL means the file has no such chunk, which leaves the palette empty and is no
  // error; tRNS is treated alike below.
  if (const int error = spng_get_plte(context_.get(), &plte); error != SPNG_ECHUNKAVAIL) {
    Check(error);
    for (uint32_t i = 0; i < plte.n_entries; ++i) {
      colours.palette.push_back({plte.entries[i].red, plte.entries[i].green, plte.entries[i].blue});
    }
  }
  spng_trns trns{};
  if (const int error = spng_get_trns(context_.get(), &trns); error != SPNG_ECHUNKAVAIL) {
    Check(error);
    colours.transparency = Transparency{
        trns.gray, trns.red, trns.green, trns.blue,
        std::vector<uint8_t>(trns.type3_alpha, trns.type3_alpha + trns.n_type3_entries)};
  }
  return colours;
}

bool PngContext::ReadScanline(std::vector<uint8_t>& samples, ScanlinePlace& place) {
  spng_row_info info{};
  // Asked before decoding, since it describes the scanline about to be read. `samples` must
  // already be large enough for it, as it is not resized here.
  const int where = spng_get_row_info(context_.get(), &info);
  if (where == SPNG_EOI) return false;
  Check(where);
  // The last scanline comes with SPNG_EOI.
  const int error = spng_decode_scanline(context_.get(), samples.data(), samples.size());
  if (error != SPNG_EOI) Check(error);
  // Set only after a successful decode, so a failure leaves `place` as it was.
  place = {info.pass, info.row_num};
  return true;
}

// The limit is a total from the start of the file, so bytes already read or skipped count towards
// it.
void PngContext::LimitReading(uint64_t bytes) {
  source_->Chunks().SetLimit(bytes);
}

void PngContext::ReadChunksAfterImage() {
  // Damage or a cut after the last scanline comes to light only here.
  Check(spng_decode_chunks(context_.get()));
}

}  // namespace quillark::png
