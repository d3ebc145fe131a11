/*
 * Collects strokes as segments and rasterises them on the CPU into one image, which draw() uploads
 * as a texture when it has none. A new segment only drops the texture, so the next paint continues
 * from painted_. Cutting the list resets painted_, because a blended stroke cannot be lifted out
 * of the pixels again.
 */
#include "Engine/Scene/DrawNode.h"

#include "Engine/Scene/Director.h"

#include <algorithm>

namespace Engine {
namespace {

// Clear white rather than clear black, which would give white strokes a grey rim when the picture is scaled.
constexpr Color BLANK = WHITE.faded(0);

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float distanceTo(const DrawNode::Segment& segment, Vec2 point) {
    const Vec2 along = segment.to - segment.from, offset = point - segment.from;
    // Clamping the projection to the segment gives the round ends. A dot has no length, and would
    // otherwise divide by zero.
    const float share = along == Vec2{} ? 0 : std::clamp(dot(offset, along) / dot(along, along), 0.f, 1.f);
    const Vec2 gap = offset - along * share;
    return std::sqrt(dot(gap, gap));
}

Color over(Color top, Color bottom) {
    // Weights are scaled by 255 to stay in integers: alpha 128 over opaque gives 32640 + 32385 =
    // 65025, hence alpha 255. The total must not be zero, so paint() skips clear ink.
    const int above = top.a * 255, below = bottom.a * (255 - top.a), total = above + below;
    const auto mix = [&](int a, int b) { return uint8_t((a * above + b * below + total / 2) / total); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), uint8_t((total + 127) / 255)};
}

void paint(Image& image, const DrawNode::Segment& segment) {
    const auto& [from, to, radius, color] = segment;
    const auto span = [reach = radius + 1](float a, float b, float limit) {
        return std::pair<int, int>(std::clamp(std::min(a, b) - reach, 0.f, limit),
                                   std::clamp(std::max(a, b) + reach, 0.f, limit));
    };
    const auto [left, right] = span(from.x, to.x, image.width);
    const auto [bottom, top] = span(from.y, to.y, image.height);
    for (int y = bottom; y < top; ++y)
        for (int x = left; x < right; ++x) {
            // Distances are taken from pixel centres. With radius 3, coverage is full up to 2.5,
            // half at 3 and none from 3.5.
            const float coverage = radius + 0.5f - distanceTo(segment, {x + 0.5f, y + 0.5f});
            const Color ink = color.faded(std::clamp(coverage, 0.f, 1.f));
            // Rows are stored top first, while y counts upwards.
            Color& pixel = image.pixels[(image.height - 1 - y) * image.width + x];
            if (ink.a > 0)
                pixel = over(ink, pixel);
        }
}

} // namespace

DrawNode::DrawNode() {
    setSize(Director::get().windowSize());
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    segments_.push_back({from, to, radius, color});
    texture_ = nullptr;
}

void DrawNode::keepSegments(size_t count) {
    segments_.resize(std::min(count, segments_.size()));
    painted_ = 0;
    texture_ = nullptr;
}

Image DrawNode::paintedImage() {
    if (painted_ == 0) {
        const int width = getSize().width, height = getSize().height;
        image_ = {width, height, std::vector(width * height, BLANK)};
    }
    for (; painted_ < segments_.size(); ++painted_)
        paint(image_, segments_[painted_]);
    return image_;
}

void DrawNode::draw(Canvas& canvas) {
    if (segments_.empty())
        return;
    if (!texture_)
        texture_ = make<Texture>(getSize(), [this] { return paintedImage(); });
    canvas.drawTexture(*texture_, getLocalBox(), WHITE);
}

} // namespace Engine
