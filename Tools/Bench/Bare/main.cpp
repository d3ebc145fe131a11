// The benchmark's yardstick: the least that an SDL program can do to show one picture in the game's window.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    SDL_Rect screen;
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &screen) != 0)
        return 1;
    // The picture is never enlarged, and shrinks to leave a margin on a small display: 1920 x 1080
    // usable gives min(1, 2.76, 0.875), a window of 559 x 993.
    const float zoom = std::min({1.f, 0.92f * screen.w / 640, 0.92f * screen.h / 1136});
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * zoom, 1136 * zoom,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_ShowWindow(window);
    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    if (!picture)
        return 1;
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    // timeLaunch in the benchmark watches standard error for these words, so they must come after
    // the frame is presented and before the clean-up, which is timed separately.
    std::fputs("First frame\n", stderr);
    SDL_Quit();
}
