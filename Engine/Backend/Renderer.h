#pragma once

#include "Engine/Scene/Canvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// Draws the director's scene with an SDL renderer, the window's or a software one, letterboxed.
class Renderer : private Canvas {
public:
    // Takes ownership.
    explicit Renderer(SDL_Renderer* renderer);

    void drawScene();
    SDL_Renderer* sdl() const { return renderer_.get(); }

private:
    void drawTexture(Texture& texture, const Rect& box, Color tint, Blend blend) override;
    void fillRect(const Rect& box, Color color) override;

    struct Uploads;

    void applyClip();
    void makeRoomFor(size_t bytes);
    SDL_Texture* upload(Texture& texture, float pixelsPerTexel);

    std::shared_ptr<SDL_Renderer> renderer_;
    Transform toPixels_;
    std::optional<Rect> appliedClip_;
    std::vector<std::weak_ptr<Uploads>> uploads_; // the textures own them
    uint64_t frame_ = 0, onScreenSince_ = 0;
    const Node* lastScene_ = nullptr; // only ever compared
};

// From the design screen (y up) to the largest centred area of that shape in a window (y down).
Transform letterbox(Size design, int width, int height);

} // namespace Engine
