#pragma once

#include "Engine/Scene/Canvas.h"
#include "Engine/Scene/Node.h"

namespace Engine {

// A clear sheet the size of the window, for strokes with round ends and smooth edges. Each is painted into
// one picture once, so a frame costs the same however many there are.
class DrawNode : public Node {
public:
    DrawNode();

    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    void drawDot(Vec2 centre, float radius, Color color) { drawSegment(centre, centre, radius, color); }
    // Takes away all but the first so many segments.
    void keepSegments(size_t count);

    struct Segment {
        Vec2 from, to;
        float radius;
        Color color;
    };
    const std::vector<Segment>& getSegments() const { return segments_; }

    void draw(Canvas& canvas) override;

private:
    Image paintedImage();

    std::vector<Segment> segments_;
    Image image_;
    size_t painted_ = 0;   // how many of the segments are in the image
    Ref<Texture> texture_; // null while it is out of date
};

} // namespace Engine
