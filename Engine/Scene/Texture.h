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

// A picture. Its pixels are not produced until it is first drawn.
class Texture : public RefCounted {
public:
    Texture(Size size, std::function<Image()> source) : size_(size), source_(std::move(source)) {}

    Size size() const { return size_; }
    // Empty, after a logged error, if the file is damaged.
    Image decode() const { return source_(); }

    // The renderer's copies of it.
    std::shared_ptr<void> uploaded;

private:
    Size size_;
    std::function<Image()> source_;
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
