#include "Engine/Backend/ImageFile.h"

#include "Engine/Backend/Sdl.h"
#include "Engine/Core/Log.h"

#include <SDL_image.h>

#include <fstream>

namespace Engine::ImageFile {
namespace {

constexpr float LONGEST_SIDE = 8192;

uint32_t readBigEndian(std::istream& file, int bytes) {
    uint32_t value = 0;
    while (bytes-- > 0)
        value = value << 8 | (file.get() & 0xff);
    return value;
}

Size readJpegSize(std::istream& file) {
    for (file.seekg(2); file.get() == 0xff;) {
        const int marker = file.get();
        const uint32_t length = readBigEndian(file, 2);
        if (marker >= 0xc0 && marker <= 0xc2) { // the start of a frame
            file.ignore(1);
            const float height = readBigEndian(file, 2);
            return {static_cast<float>(readBigEndian(file, 2)), height};
        }
        file.ignore(std::max(length, 2u) - 2);
    }
    return {};
}

} // namespace

std::optional<Size> readSize(const std::string& path) {
    constexpr uint32_t PNG = 0x89504e47, QOI = 0x716f6966, JPEG = 0xffd8;
    std::ifstream file(path, std::ios::binary);
    const uint32_t magic = readBigEndian(file, 4);
    Size size;
    if (magic == PNG || magic == QOI) {
        file.seekg(magic == PNG ? 16 : 4);
        size.width = readBigEndian(file, 4);
        size.height = readBigEndian(file, 4);
    } else if (magic >> 16 == JPEG) {
        size = readJpegSize(file);
    }
    const auto [shorter, longer] = std::minmax(size.width, size.height);
    return file && shorter > 0 && longer <= LONGEST_SIDE ? std::optional(size) : std::nullopt;
}

Image decode(const std::string& path) {
    Surface surface(IMG_Load(path.c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) {
        Log::error("The picture %s is damaged: %s", path.c_str(), SDL_GetError());
        return {};
    }
    const auto* first = static_cast<const Color*>(surface->pixels);
    return {surface->w, surface->h, {first, first + surface->w * surface->h}};
}

bool savePng(const Image& image, const std::string& path) {
    const Surface surface = surfaceOver(image);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace Engine::ImageFile
