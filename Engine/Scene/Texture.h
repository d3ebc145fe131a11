#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Pixels with straight alpha, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<Color> pixels;
};

// Takes a picture in strips, from the top. Each starts at a multiple of STRIP_HEIGHT.
using StripSink = std::function<void(const Image& strip, int top)>;
constexpr int STRIP_HEIGHT = 64;

// A picture. Its pixels are not produced until it is first drawn.
class Texture : public RefCounted {
public:
    Texture(Size size, std::function<void(const StripSink&)> source)
        : size_(size), source_(std::move(source)) {}
    // For a picture that comes in one piece.
    Texture(Size size, std::function<Image()> whole)
        : Texture(size, [whole = std::move(whole)](const StripSink& sink) { sink(whole(), 0); }) {}

    Size size() const { return size_; }
    // Stops short, with a logged error, if the file is damaged.
    void decode(const StripSink& sink) const { source_(sink); }

    // The renderer's copies of it.
    std::shared_ptr<void> uploaded;

private:
    Size size_;
    std::function<void(const StripSink&)> source_;
};

// Shares pictures between nodes, and lets go of those that no node uses.
namespace TextureCache {

// By resource name or full path. Null, after a logged error, if it is missing or is no picture.
Ref<Texture> load(std::string_view name);
// Loads on the next frame, calls back, and keeps the picture until it is dropped.
void preload(std::string_view name, std::function<void(Texture*)> done);
void drop(std::string_view name);
size_t count();

} // namespace TextureCache
} // namespace Engine
