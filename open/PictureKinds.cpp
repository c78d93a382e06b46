/*
 * Chooses a picture's reader from its file name alone, without opening the file. One constant
 * table ties each kind's extensions and texts to a function that makes its reader. KindOf searches
 * that table by extension and falls back to the JPEG row.
 */
#include "open/PictureKinds.h"

#include <algorithm>
#include <utility>

#include "bmp/Bitmap.h"
#include "gif/GifFrames.h"
#include "gif/GifImage.h"
#include "io/Path.h"
#include "jpeg/JPEGImage.h"
#include "png/PngImage.h"

namespace quillark {
namespace {

std::unique_ptr<TGraphic> NewBitmap(Extent area, const OpenOptions&) {
  return std::make_unique<TBitmap>(area);
}
std::unique_ptr<TGraphic> NewJpeg(Extent area, const OpenOptions& options) {
  return std::make_unique<TJPEGImage>(area, options.ditherGreyJpeg);
}
std::unique_ptr<TGraphic> NewPng(Extent area, const OpenOptions& options) {
  return std::make_unique<TPngImage>(area, options.background);
}
std::unique_ptr<TGraphic> NewGif(Extent area, const OpenOptions& options) {
  return std::make_unique<TGifImage>(area, options.background);
}

// Loads before wrapping, so the frames start from a reader that has its file. If loading throws,
// the unique_ptr frees the reader.
std::unique_ptr<FrameSource> GifFramesOf(const std::string& path, Extent size,
                                         const OpenOptions& options) {
  auto gif = std::make_unique<TGifImage>(size, options.background);
  gif->LoadFromFile(path);
  return std::make_unique<GifFrames>(std::move(gif));
}

// These arrays need static storage, because the spans in the table point into them.
constexpr std::string_view kBitmapExtensions[] = {"bmp"};
constexpr std::string_view kJpegExtensions[] = {"jpg", "jpeg"};
constexpr std::string_view kPngExtensions[] = {"png"};
constexpr std::string_view kGifExtensions[] = {"gif"};

// The JPEG row must stay at index 1, where the fallback below takes it by position.
const PictureKind kKinds[] = {
    {"bmp", kBitmapExtensions, "image/bmp", "Bitmaps", "Windows bitmap", "BM", NewBitmap, nullptr},
    {"jpeg", kJpegExtensions, "image/jpeg", "Jpeg", "JPEG, as is a name of no other kind",
     "\xFF\xD8\xFF", NewJpeg, nullptr},
    {"png", kPngExtensions, "image/png", "PNG", "PNG", "\x89PNG\r\n\x1A\n", NewPng, nullptr},
    {"gif", kGifExtensions, "image/gif", "GIF",
     "GIF87a or GIF89a: its first frame as composited on its logical screen, or with --frames "
     "every frame",
     "GIF8", NewGif, GifFramesOf},
};
// The kind of a name that no kind's extensions hold.
const PictureKind& kOtherNames = kKinds[1];

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Lowers just the first argument, so the second must be lower case already. Lengths must agree
// too: JPG matches jpg, but jpe does not match jpeg.
bool ExtensionIs(std::string_view extension, std::string_view lowerCase) {
  return std::ranges::equal(extension, lowerCase, [](char c, char l) { return Lower(c) == l; });
}

}  // namespace

std::span<const PictureKind> PictureKinds() {
  return kKinds;
}

const PictureKind& KindOf(std::string_view path) {
  const std::string_view name = FileName(path);
  const size_t dot = name.rfind('.');
  // A leading dot starts no extension, so .png falls back. A name ending in a dot goes on with an
  // empty extension, which matches no row.
  if (dot == std::string_view::npos || dot == 0) return kOtherNames;
  const std::string_view extension = name.substr(dot + 1);
  for (const PictureKind& kind : kKinds) {
    for (const std::string_view own : kind.extensions)
      if (ExtensionIs(extension, own)) return kind;
  }
  return kOtherNames;
}

}  // namespace quillark
