/*
 * Draws the director's scene through an SDL renderer. Each frame drawScene works out how design
 * units map to pixels, then the director calls back into drawTexture and fillRect, which read the
 * transform, clip and opacity from the canvas state. Pictures reach SDL on their first visible
 * draw, at roughly the size they are drawn, and the texture object keeps them for later frames.
 * The frame counters set in drawScene decide which of them may be dropped when the budget runs
 * out.
 */
#include "Engine/Backend/Renderer.h"

#include "Engine/Backend/Sdl.h"
#include "Engine/Scene/Director.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// Beyond this, pictures that are not on the screen give up their place and are decoded again when needed.
constexpr size_t TEXTURE_BUDGET = 12 << 20;

// Averages blocks of 2 by 2 pixels. An odd side rounds up and its last row or column is paired
// with itself, so 5 pixels become 3.
Image halved(const Image& image) {
    Image half{(image.width + 1) / 2, (image.height + 1) / 2, {}};
    half.pixels.reserve(half.width * half.height);
    for (int y = 0; y < image.height; y += 2)
        for (int x = 0; x < image.width; x += 2) {
            int r = 0, g = 0, b = 0, weights = 0;
            for (const int row : {y, std::min(y + 1, image.height - 1)})
                for (const int column : {x, std::min(x + 1, image.width - 1)}) {
                    const Color pixel = image.pixels[row * image.width + column];
                    // Colour counts by opacity, so clear pixels hardly tint the edges of a shape.
                    // The extra 1 keeps the divisor above zero where a whole block is clear.
                    const int weight = pixel.a + 1;
                    r += pixel.r * weight;
                    g += pixel.g * weight;
                    b += pixel.b * weight;
                    weights += weight;
                }
            // The weights add up to the four alphas plus 4, hence the 1 taken off: alphas 255,
            // 255, 0, 0 give 514 / 4 - 1 = 127.
            half.pixels.push_back(
                {uint8_t(r / weights), uint8_t(g / weights), uint8_t(b / weights), uint8_t(weights / 4 - 1)});
        }
    return half;
}

// Puts a strip of the full-size picture into a texture that is so many halvings smaller.
void fill(SDL_Texture* texture, const Image& strip, int top, int halvings) {
    // The strip's place shrinks with it: row 64 after two halvings is row 16. This is exact only
    // if `top` divides evenly each time.
    if (halvings > 0)
        return fill(texture, halved(strip), top / 2, halvings - 1);
    const SDL_Rect place{0, top, strip.width, strip.height};
    SDL_UpdateTexture(texture, &place, strip.pixels.data(), strip.width * sizeof(Color));
}

SDL_Rect onWholePixels(const Rect& box) {
    const int left = std::lround(box.x), top = std::lround(box.y);
    return {left, top, int(std::lround(box.right())) - left, int(std::lround(box.top())) - top};
}

} // namespace

// A picture at full size, half, a quarter and so on. Only the sizes that get drawn are made.
struct Renderer::Uploads {
    std::weak_ptr<SDL_Renderer> renderer;
    // An empty slot has not been tried yet; a slot holding null failed to be created and is not
    // tried again until release().
    std::array<std::optional<SDL_Texture*>, 5> levels;
    size_t bytes = 0;
    uint64_t lastDrawn = 0;

    ~Uploads() { release(); }
    void release() {
        if (!renderer.expired()) // a renderer takes its textures with it
            for (const auto& level : levels)
                if (level && *level)
                    SDL_DestroyTexture(*level);
        // Emptying the slots lets the next draw make them again.
        levels = {};
        bytes = 0;
    }
};

// A 960 by 640 design in a 1920 by 1080 window gets scale 1.6875 and origin (150, 1080), the lower
// left corner between two bars 150 wide.
Transform letterbox(Size design, int width, int height) {
    const float scale = std::min(width / design.width, height / design.height);
    return {
        {scale, 0},
        {0, -scale},
        {std::round((width - design.width * scale) / 2), std::round((height + design.height * scale) / 2)}};
}

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer, SDL_DestroyRenderer) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Renderer::drawScene() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl(), &width, &height);
    toPixels_ = letterbox(Director::get().windowSize(), width, height);
    appliedClip_.reset();
    // What the last frame showed is probably still to be drawn in this one, unless the scene has changed.
    const Scene* scene = Director::get().shownScene();
    // This uses the frame number before it goes up. After frame 7, the same scene protects what
    // was drawn in 7 or 8, a new scene only what is drawn in 8.
    onScreenSince_ = std::exchange(lastScene_, scene) == scene ? frame_ : frame_ + 1;
    ++frame_;
    SDL_RenderSetClipRect(sdl(), nullptr);
    SDL_SetRenderDrawColor(sdl(), 0, 0, 0, 255);
    SDL_RenderClear(sdl());
    Director::get().draw(*this);
}

void Renderer::applyClip() {
    // Stores the new clip while comparing it with the old one, so SDL is told only of changes.
    if (std::exchange(appliedClip_, state.clip) == state.clip)
        return;
    SDL_Rect clip = onWholePixels(toPixels_.apply(state.clip));
    if (SDL_RectEmpty(&clip))
        clip = {-1, -1, 1, 1}; // an empty box would switch clipping off
    SDL_RenderSetClipRect(sdl(), &clip);
}

// Goes from the latest drawn to the oldest, adding sizes to that of the new texture. With 4 MB
// wanted and 5, 2 and 3 held, the totals are 9, 11 and 14, so the last one goes if it is off the
// screen. Pictures on the screen stay even over budget.
void Renderer::makeRoomFor(size_t bytes) {
    // Must come first: the sort and the loop use lock() without checking for null.
    std::erase_if(uploads_, [](const auto& uploads) { return uploads.expired(); });
    std::ranges::sort(uploads_, std::greater(),
                      [](const auto& uploads) { return uploads.lock()->lastDrawn; });
    for (const auto& each : uploads_) {
        const auto uploads = each.lock();
        if ((bytes += uploads->bytes) > TEXTURE_BUDGET && uploads->lastDrawn < onScreenSince_)
            uploads->release();
    }
}

SDL_Texture* Renderer::upload(Texture& texture, float pixelsPerTexel) {
    auto* uploads = static_cast<Uploads*>(texture.uploaded.get());
    // A texture drawn by another renderer, such as the screenshot's, starts afresh, since SDL
    // textures belong to the renderer that made them.
    if (!uploads || uploads->renderer.lock() != renderer_) {
        const auto fresh = std::make_shared<Uploads>();
        fresh->renderer = renderer_;
        texture.uploaded = fresh;
        uploads_.push_back(fresh);
        uploads = fresh.get();
    }
    // Set before makeRoomFor runs, which would otherwise be free to release this very entry.
    uploads->lastDrawn = frame_;
    // Linear filtering skips texels when it shrinks by more than half.
    size_t level = 0;
    // At 0.2 pixels per texel the scale goes to 0.4 and then 0.8, so the quarter size is used.
    for (; pixelsPerTexel < 0.5f && level + 1 < uploads->levels.size(); pixelsPerTexel *= 2)
        ++level;
    auto& slot = uploads->levels[level];
    if (!slot) {
        // Rounds up as repeated halving does: 5 texels at level 2 give 2, just as 5, 3, 2.
        const auto atLevel = [&](float side) { return static_cast<int>(std::ceil(side / (1 << level))); };
        const int width = atLevel(texture.size().width), height = atLevel(texture.size().height);
        const size_t bytes = width * height * sizeof(Color);
        makeRoomFor(bytes);
        uploads->bytes += bytes;
        slot = SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        SDL_SetTextureScaleMode(*slot, SDL_ScaleModeLinear);
        texture.decode([&](const Image& strip, int top) { fill(*slot, strip, top, level); });
    }
    return *slot;
}

void Renderer::drawTexture(Texture& texture, const Rect& box, Color tint, Blend blend) {
    const Transform place = toPixels_ * state.toWorld;
    const float width = place.xAxis.length() * box.width, height = place.yAxis.length() * box.height;
    // Skipping what cannot be seen here also saves decoding and uploading it.
    if (width < 0.5f || height < 0.5f || state.toWorld.apply(box).intersection(state.clip).empty())
        return;
    // The less shrunken axis picks the level, so neither side loses detail.
    SDL_Texture* pixels =
        upload(texture, std::max(width / texture.size().width, height / texture.size().height));
    if (!pixels)
        return;
    applyClip();
    SDL_SetTextureColorMod(pixels, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(pixels, tint.faded(state.opacity).a);
    SDL_SetTextureBlendMode(pixels, blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);

    const Vec2 centre = place.apply(box.centre());
    // SDL turns the picture about the middle of the target, so the unturned box is placed by its
    // centre.
    const SDL_FRect target{centre.x - width / 2, centre.y - height / 2, width, height};
    // toPixels_ already flips y, so a plain picture has a negative determinant and a positive one
    // means mirrored. A flip in x appears as a half turn plus a vertical flip.
    const bool mirrored = place.xAxis.x * place.yAxis.y > place.xAxis.y * place.yAxis.x;
    SDL_RenderCopyExF(sdl(), pixels, nullptr, &target, place.xAxis.angle(), nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Renderer::fillRect(const Rect& box, Color color) {
    // A turned or slanted box goes out as two triangles; an upright one is snapped to whole pixels
    // below.
    if (state.toWorld.xAxis.y != 0 || state.toWorld.yAxis.x != 0) {
        const auto corner = [&](float x, float y) -> SDL_Vertex {
            const Vec2 at = (toPixels_ * state.toWorld).apply(Vec2{x, y});
            return {{at.x, at.y}, {color.r, color.g, color.b, color.faded(state.opacity).a}, {}};
        };
        const SDL_Vertex corners[] = {corner(box.x, box.y), corner(box.right(), box.y),
                                      corner(box.right(), box.top()), corner(box.x, box.top())};
        constexpr int TRIANGLES[] = {0, 1, 2, 0, 2, 3};
        applyClip();
        SDL_RenderGeometry(sdl(), nullptr, corners, 4, TRIANGLES, 6);
        return;
    }
    const SDL_Rect target = onWholePixels(toPixels_.apply(state.toWorld.apply(box).intersection(state.clip)));
    if (SDL_RectEmpty(&target))
        return;
    applyClip();
    SDL_SetRenderDrawColor(sdl(), color.r, color.g, color.b, color.faded(state.opacity).a);
    SDL_RenderFillRect(sdl(), &target);
}

} // namespace Engine
