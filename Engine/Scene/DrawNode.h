#pragma once

#include "Engine/Scene/Canvas.h"
#include "Engine/Scene/Node.h"

namespace Engine {

// Strokes with round ends and smooth edges.
class DrawNode : public Node {
public:
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    void drawDot(Vec2 centre, float radius, Color color) { drawSegment(centre, centre, radius, color); }

    struct Segment {
        Vec2 from, to;
        float radius;
        Color color;
    };
    const std::vector<Segment>& getSegments() const { return segments_; }

    void draw(Canvas& canvas) override;

private:
    std::vector<Segment> segments_;
};

} // namespace Engine
