// RGBA pixels: fill, copy, scale, bounds and PNG load and save.
#include "engine/graphics/BitmapData.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/AssetError.hpp"

namespace engine {

namespace {
// Holds a picture as one row-major array of 0xAARRGGBB values and moves pixels between that array,
// PNG files and other bitmaps. Loading checks the declared size first, then decodes through SDL
// and copies the converted surface into the array. Drawing calls clip to the bitmap before they
// touch memory, so coordinates outside it are ignored. Methods that alter pixels also raise the
// revision, which together with the id tells a cache whether its copy still matches.
constexpr std::uint32_t alphaOf(std::uint32_t c) { return c >> 24; }

// Source-over for colours that are not premultiplied: each channel is weighted by its alpha and
// divided by the resulting alpha. White at alpha 128 over opaque black gives outA = 128 + 255 *
// 127 / 255 = 255 and channels of 255 * 128 / 255 = 128.
std::uint32_t blend(std::uint32_t dst, std::uint32_t src) {
    std::uint32_t sa = alphaOf(src);
    if (sa == 255) return src;
    if (sa == 0) return dst;
    std::uint32_t da = alphaOf(dst);
    // out alpha = sa + da * (1 - sa), all in 0..255
    std::uint32_t outA = sa + da * (255 - sa) / 255;
    // Both alphas can round down to nothing here, and the channel division below needs a nonzero
    // outA.
    if (outA == 0) return 0;
    auto channel = [&](int shift) {
        std::uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        return (s * sa + d * da * (255 - sa) / 255) / outA;
    };
    return (outA << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

// Takes ownership of `loaded` and frees it whether or not the conversion succeeds. A null surface
// is accepted and becomes an AssetError, so callers pass the decoder's result straight in.
BitmapData fromSurface(SDL_Surface* loaded, const std::string& name) {
    if (!loaded) throw AssetError(name + ": cannot decode PNG (" + IMG_GetError() + ")");
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) throw AssetError(name + ": cannot convert PNG pixels (" + SDL_GetError() + ")");
    BitmapData out(argb->w, argb->h);
    auto& px = out.mutablePixels();
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are addressed by pitch, in bytes, because a surface may pad its rows beyond width *
        // 4; the target array has no padding.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + argb->w, px.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out;
}
}  // namespace

// The counter is atomic, so bitmaps made on several threads still get distinct ids. Ids start at
// 1.
std::uint64_t BitmapData::nextId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}

// Negative sizes become 0, and the product is taken in size_t so that it does not overflow int.
// The id comes from the member's default initializer.
BitmapData::BitmapData(int width, int height, std::uint32_t fillColour)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fillColour) {}

// A copy is a new bitmap with its own id and a revision from 0. Sharing the id would let two
// pictures that later differ claim the same cache entry.
BitmapData::BitmapData(const BitmapData& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_), revision_(0), id_(nextId()) {}

// Assignment keeps this bitmap's id and raises its revision instead, so a cache entry under that
// id is seen as stale. Self-assignment changes nothing.
BitmapData& BitmapData::operator=(const BitmapData& other) {
    if (this != &other) {
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = other.pixels_;
        ++revision_;
    }
    return *this;
}

namespace {
// The size a PNG declares in its header, checked before any pixel memory is taken: a small file
// may declare a picture of gigabytes.
void checkDeclaredSize(const unsigned char* bytes, std::size_t size, const std::string& name) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The 24 bytes are the 8-byte signature, a 4-byte chunk length, the "IHDR" tag at 12, the
    // width at 16 and the height at 20, both big-endian.
    if (size < 24 || !std::equal(signature, signature + 8, bytes) || !std::equal(bytes + 12, bytes + 16, "IHDR"))
        return;  // not a PNG header: the decoder says what is wrong
    auto be32 = [](const unsigned char* p) {
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    };
    // Held in 64 bits so that w * h cannot wrap. Both limits matter: 8192x2048 is exactly 16777216
    // pixels and passes, while 8192x8192 is within the side limit but has too many pixels.
    const std::uint64_t w = be32(bytes + 16), h = be32(bytes + 20);
    if (w > BitmapData::maxPngSide || h > BitmapData::maxPngSide || w * h > BitmapData::maxPngPixels)
        throw AssetError(name + ": the picture declares " + std::to_string(w) + "x" + std::to_string(h) +
                         " pixels, more than the " + std::to_string(BitmapData::maxPngSide) + " a side and " +
                         std::to_string(BitmapData::maxPngPixels) + " in all that a picture may have");
}
}  // namespace

BitmapData BitmapData::loadPng(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) throw AssetError(path + ": file not found or unreadable");
    unsigned char header[24] = {};
    // A short file yields fewer than 24 bytes; the size check then passes it on and the decoder
    // reports the failure.
    std::size_t got = SDL_RWread(rw, header, 1, sizeof header);
    try {
        checkDeclaredSize(header, got, path);
    } catch (...) {
        SDL_RWclose(rw);
        throw;
    }
    // The header read moved the position, and the decoder must start at the signature.
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    SDL_Surface* surface = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    return fromSurface(surface, path);
}

BitmapData BitmapData::decodePng(const void* bytes, std::size_t size, const std::string& name) {
    checkDeclaredSize(static_cast<const unsigned char*>(bytes), size, name);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!rw) throw AssetError(name + ": cannot read PNG bytes");
    SDL_Surface* s = IMG_LoadPNG_RW(rw);
    SDL_RWclose(rw);
    return fromSurface(s, name);
}

void BitmapData::savePng(const std::string& path) const {
    if (isEmpty()) throw AssetError(path + ": cannot save an empty bitmap");
    // The surface borrows pixels_ without copying, so it must not outlive this call. The
    // const_cast is there because SDL takes a non-const pointer; saving only reads the pixels.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels_.data()), width_, height_, 32,
                                                        width_ * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) throw AssetError(path + ": cannot wrap pixels (" + SDL_GetError() + ")");
    // Opened without waiting (a FIFO with no reader fails at once) and checked to the last byte:
    // a write that fails on flush or close (a full disk) is a failed write.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!file) {
        // The text is taken before close() and the SDL call, either of which may change errno.
        std::string why = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        SDL_FreeSurface(s);
        throw AssetError(path + ": cannot write PNG (" + why + ")");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Keeps the first failure; later steps still run to release their resources but do not
    // overwrite the reason.
    std::string why;
    // SDL_FALSE leaves the FILE open when the RWops closes, so the flush and close below can be
    // checked here.
    SDL_RWops* rw = SDL_RWFromFP(file, SDL_FALSE);
    if (!rw) why = SDL_GetError();
    else if (IMG_SavePNG_RW(s, rw, 0) != 0) why = IMG_GetError();
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (why.empty() && (std::fflush(file) != 0 || std::ferror(file))) why = std::strerror(errno);
    // fclose comes first in the condition so that the file is closed even when an earlier step has
    // already failed.
    if (std::fclose(file) != 0 && why.empty()) why = std::strerror(errno);
    if (!why.empty()) {
        // Only a regular file is removed; a device or FIFO given as the path stays in place.
        struct stat info {};
        // No half-written picture is left behind.
        if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
        throw AssetError(path + ": cannot write PNG (" + why + ")");
    }
}

std::uint32_t BitmapData::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

// A point outside the bitmap is ignored and leaves the revision alone. Inside, the revision rises
// even if the colour is unchanged.
void BitmapData::setPixel(int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    ++revision_;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = colour;
}

void BitmapData::blendPixel(int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    ++revision_;
    auto& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    p = blend(p, colour);
}

void BitmapData::fill(std::uint32_t colour) {
    ++revision_;
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

// Clips to half-open ranges: x = -2 with width 5 fills columns 0 to 2. A rectangle wholly outside,
// or with no area, returns before the revision is raised.
void BitmapData::fillRect(const PixelRect& rect, std::uint32_t colour) {
    int x0 = std::max(0, rect.x), y0 = std::max(0, rect.y);
    int x1 = std::min(width_, rect.x + rect.width), y1 = std::min(height_, rect.y + rect.height);
    if (x0 >= x1 || y0 >= y1) return;
    ++revision_;
    for (int y = y0; y < y1; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::fill(row + x0, row + x1, colour);
    }
}

void BitmapData::copyPixels(const BitmapData& source, const PixelRect& sourceRect, int destX, int destY,
                            bool blendAlpha) {
    // Clip the source rectangle to the source, then to the destination.
    int sx = sourceRect.x, sy = sourceRect.y, w = sourceRect.width, h = sourceRect.height;
    // A negative source start drops the missing columns and moves the destination by as many, so
    // the remaining pixels land where they would have. With sx = -3, w = 10 and destX = 5, this
    // gives sx = 0, w = 7 and destX = 8.
    if (sx < 0) {
        w += sx;
        destX -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        destY -= sy;
        sy = 0;
    }
    w = std::min(w, source.width_ - sx);
    h = std::min(h, source.height_ - sy);
    // The mirror case: destX = -4 skips the first 4 source columns. Since w shrinks by what sx
    // gains, sx + w stays put and the clip to the source's right edge still holds.
    if (destX < 0) {
        w += destX;
        sx -= destX;
        destX = 0;
    }
    if (destY < 0) {
        h += destY;
        sy -= destY;
        destY = 0;
    }
    w = std::min(w, width_ - destX);
    h = std::min(h, height_ - destY);
    // A start beyond an edge has made w or h negative by now, so this test also keeps the row
    // pointers below in range.
    if (w <= 0 || h <= 0) return;
    ++revision_;
    for (int row = 0; row < h; ++row) {
        const std::uint32_t* src = &source.pixels_[static_cast<std::size_t>(sy + row) * source.width_ + sx];
        std::uint32_t* dst = &pixels_[static_cast<std::size_t>(destY + row) * width_ + destX];
        if (blendAlpha) {
            for (int i = 0; i < w; ++i) dst[i] = blend(dst[i], src[i]);
        } else {
            std::copy(src, src + w, dst);
        }
    }
}

// The result keeps the requested size even where the rectangle reaches past this bitmap; those
// pixels stay transparent. A negative side gives an empty bitmap.
BitmapData BitmapData::subImage(const PixelRect& rect) const {
    BitmapData out(rect.width, rect.height);
    out.copyPixels(*this, rect, 0, 0);
    return out;
}

PixelRect BitmapData::opaqueBounds() const {
    // The minimums start past the far edge and the maximums at -1, so the first visible pixel sets
    // all four, and maxX still below 0 means none was found. The maximums are inclusive, hence the
    // + 1: a lone pixel at (3, 2) gives {3, 2, 1, 1}.
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (alphaOf(pixels_[static_cast<std::size_t>(y) * width_ + x]) != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// A factor below 1 counts as 1. Integer division repeats each source pixel: at factor 3, output
// columns 0 to 2 read source column 0 and columns 3 to 5 read column 1.
BitmapData BitmapData::scaledBy(int factor) const {
    factor = std::max(1, factor);
    BitmapData out(width_ * factor, height_ * factor);
    for (int y = 0; y < out.height_; ++y) {
        const std::uint32_t* src = &pixels_[static_cast<std::size_t>(y / factor) * width_];
        std::uint32_t* dst = &out.pixels_[static_cast<std::size_t>(y) * out.width_];
        for (int x = 0; x < out.width_; ++x) dst[x] = src[x / factor];
    }
    return out;
}

// An empty bitmap counts as fully opaque, because all_of is true for an empty range.
bool BitmapData::isFullyOpaque() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [](std::uint32_t c) { return alphaOf(c) == 255; });
}

}  // namespace engine
