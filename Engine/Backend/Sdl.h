/*
 * Wraps SDL objects in unique pointers whose deleter is a template argument, so that each type
 * carries its own free function.
 */
#pragma once

#include "Engine/Scene/Texture.h"

#include <SDL.h>

#include <memory>

namespace Engine {

template <auto free>
struct SdlDeleter {
    void operator()(auto* object) const { free(object); }
};

template <class T, auto free>
using SdlPtr = std::unique_ptr<T, SdlDeleter<free>>;

using Surface = SdlPtr<SDL_Surface, SDL_FreeSurface>;

// For reading only: it borrows the image's pixels.
inline Surface surfaceOver(const Image& image) {
    // The image must outlive the surface and keep its pixels in place; freeing the surface leaves
    // them alone.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * sizeof(Color),
                                                      SDL_PIXELFORMAT_RGBA32));
}

} // namespace Engine
