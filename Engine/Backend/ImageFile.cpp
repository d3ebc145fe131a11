/*
 * Reads picture sizes from headers and decodes whole files into RGBA pixels, which go to a sink
 * from the top down. decode() accepts a file only if readSize() does, then sends QOI through its
 * own decoder strip by strip and everything else through SDL_image as one strip. The overload that
 * returns an image is a sink that joins the strips.
 */
#include "Engine/Backend/ImageFile.h"

#include "Engine/Backend/Sdl.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace Engine::ImageFile {
namespace {

// Also keeps width times height, at most 67108864, within an int for decodeQoi().
constexpr float LONGEST_SIDE = 8192;

uint32_t readBigEndian(std::istream& file, int bytes) {
    uint32_t value = 0;
    // Past the end, get() yields 0xff bytes and the stream turns false, which readSize() checks
    // last.
    while (bytes-- > 0)
        value = value << 8 | (file.get() & 0xff);
    return value;
}

// Walks the segments behind the two-byte start marker until one describes a frame. If there is
// none, the empty size makes readSize() refuse the file.
Size readJpegSize(std::istream& file) {
    for (file.seekg(2); file.get() == 0xff;) {
        const int marker = file.get();
        const uint32_t length = readBigEndian(file, 2);
        if (marker >= 0xc0 && marker <= 0xc2) { // the start of a frame
            file.ignore(1);
            const float height = readBigEndian(file, 2);
            return {static_cast<float>(readBigEndian(file, 2)), height};
        }
        // The length counts its own two bytes: 16 leaves 14 to skip. The maximum keeps a length of
        // 0 or 1 from wrapping round.
        file.ignore(std::max(length, 2u) - 2);
    }
    return {};
}

// SDL_image reads these too, but only whole, which doubles the memory that a picture takes while it loads.
bool decodeQoi(std::string_view bytes, int width, int height, const StripSink& sink) {
    constexpr size_t HEADER = 14, END_MARKER = 8; // the marker is longer than any one operation
    std::array<Color, 64> seen;
    seen.fill(TRANSPARENT);
    Color pixel = BLACK;
    size_t at = HEADER;
    // Kept outside the strips, since a run may go on into the next one.
    int repeats = 0;
    const auto next = [&] { return static_cast<uint8_t>(bytes[at++]); };
    const auto shift = [&](int red, int green, int blue) {
        pixel = {uint8_t(pixel.r + red), uint8_t(pixel.g + green), uint8_t(pixel.b + blue), pixel.a};
    };
    Image strip{width, 0, {}};
    for (int top = 0; top < height; top += STRIP_HEIGHT) {
        strip.height = std::min(STRIP_HEIGHT, height - top);
        strip.pixels.resize(width * strip.height);
        for (Color& out : strip.pixels) {
            if (repeats > 0) {
                --repeats;
                out = pixel;
                continue;
            }
            // One check covers the whole operation: at least nine bytes are left, and the longest
            // operation takes five.
            if (at + END_MARKER >= bytes.size())
                return false;
            const int operation = next(), low = operation & 63;
            if (operation >= 0xfe) {
                // Braces evaluate from left to right, so the bytes are taken in the order of the
                // file.
                pixel = {next(), next(), next(), operation == 0xff ? next() : pixel.a};
            } else if (operation >= 0xc0) {
                // This pixel is the first of the run, so 3 means four equal pixels.
                repeats = low;
            } else if (operation >= 0x80) {
                // Red and blue are stored relative to green: a low of 40 and a second byte of 0x9a
                // change green by 8, red by 9 and blue by 10.
                const int green = low - 32, others = next();
                shift(green + (others >> 4) - 8, green, green + (others & 15) - 8);
            } else if (operation >= 0x40) {
                // Two bits for each colour, from -2 to 1: a low of 27 changes red by -1, green by
                // 0 and blue by 1.
                shift((low >> 4) - 2, (low >> 2 & 3) - 2, (low & 3) - 2);
            } else {
                pixel = seen[low];
            }
            // The slot has to follow the format's formula, as the file refers to earlier colours
            // by it. Sums wrap at 256 before this, in shift().
            out = seen[(pixel.r * 3 + pixel.g * 5 + pixel.b * 7 + pixel.a * 11) % 64] = pixel;
        }
        // The same strip is filled again in the next round.
        sink(strip, top);
    }
    return true;
}

bool decodeWithSdl(std::string_view bytes, const StripSink& sink) {
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), true));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return false;
    const auto* first = static_cast<const Color*>(surface->pixels);
    // At four bytes a pixel the rows have no padding, so the pixels can be copied as one block.
    sink({surface->w, surface->h, {first, first + surface->w * surface->h}}, 0);
    return true;
}

} // namespace

std::optional<Size> readSize(const std::string& path) {
    constexpr uint32_t PNG = 0x89504e47, QOI = 0x716f6966, JPEG = 0xffd8;
    std::ifstream file(path, std::ios::binary);
    const uint32_t magic = readBigEndian(file, 4);
    Size size;
    if (magic == PNG || magic == QOI) {
        // A PNG has its signature and the head of its first chunk before the width, a QOI only its
        // four-byte magic.
        file.seekg(magic == PNG ? 16 : 4);
        size.width = readBigEndian(file, 4);
        size.height = readBigEndian(file, 4);
    } else if (magic >> 16 == JPEG) {
        size = readJpegSize(file);
    }
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    return file && shorter > 0 && longer <= LONGEST_SIDE ? std::optional(size) : std::nullopt;
}

void reportDamaged(const std::string& path, std::string_view fault) {
    Log::errorOnce("picture " + path, "The picture %s is damaged: %s", path.c_str(),
                   std::string(fault).c_str());
}

bool decode(const std::string& path, const StripSink& sink) {
    const auto size = readSize(path);
    const std::string bytes = Files::read(path).value_or("");
    if (!size)
        reportDamaged(path, NOT_A_PICTURE);
    else if (bytes.starts_with("qoif") ? decodeQoi(bytes, size->width, size->height, sink)
                                       : decodeWithSdl(bytes, sink))
        return true;
    else
        reportDamaged(path, "its pixels cannot be decoded");
    return false;
}

Image decode(const std::string& path) {
    Image whole;
    const auto append = [&](const Image& strip, int top) {
        whole.width = strip.width;
        whole.height = top + strip.height;
        whole.pixels.insert(whole.pixels.end(), strip.pixels.begin(), strip.pixels.end());
    };
    // Strips may have arrived before the decoding failed, so a partial picture is dropped.
    return decode(path, append) ? whole : Image{};
}

bool savePng(const Image& image, const std::string& path) {
    const Surface surface = surfaceOver(image);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace Engine::ImageFile
