/*
 * Renders the current scene into a memory surface with SDL's software renderer and copies the
 * pixels out as an opaque image.
 */
#include "Engine/Backend/Screenshot.h"

#include "Engine/Backend/Renderer.h"
#include "Engine/Backend/Sdl.h"
#include "Engine/Scene/Director.h"

namespace Engine {

Image takeScreenshot() {
    static const Size size = Director::get().windowSize();
    // Made on the first call and reused. The renderer draws into this surface, so it is declared
    // later and destroyed earlier.
    static const Surface screen(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
    static Renderer renderer(SDL_CreateSoftwareRenderer(screen.get()));
    renderer.drawScene();

    Image image{screen->w, screen->h, std::vector<Color>(screen->w * screen->h)};
    SDL_RenderSetClipRect(renderer.sdl(), nullptr);
    SDL_RenderReadPixels(renderer.sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         image.width * sizeof(Color));
    for (Color& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

} // namespace Engine
