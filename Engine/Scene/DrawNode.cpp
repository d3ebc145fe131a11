#include "Engine/Scene/DrawNode.h"

#include <array>

namespace Engine {

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    segments_.push_back({from, to, radius, color});
}

// A segment is a fan over the outline of a capsule, in a rim one point wide that fades to nothing.
void DrawNode::draw(Canvas& canvas) {
    constexpr int MOST_STEPS = 8; // round each end
    for (const auto& [from, to, radius, color] : segments_) {
        const int steps = radius > 5 ? MOST_STEPS : MOST_STEPS / 2;
        const float length = (to - from).length();
        const Vec2 along = length > 0 ? (to - from) / length : Vec2{1, 0};
        const float turn = std::numbers::pi_v<float> / steps;
        const Transform stepRound{{std::cos(turn), std::sin(turn)}, {-std::sin(turn), std::cos(turn)}, {}};

        std::array<Vertex, 2 * (MOST_STEPS + 1)> solid, clear;
        int corners = 0;
        for (auto [centre, outward] : {std::pair{to, Vec2{along.y, -along.x}}, {from, {-along.y, along.x}}})
            for (int step = 0; step <= steps; ++step, ++corners, outward = stepRound.apply(outward)) {
                solid[corners] = {centre + outward * (radius - 0.5f), color};
                clear[corners] = {centre + outward * (radius + 0.5f), color.faded(0)};
            }

        std::array<Vertex, 9 * solid.size()> triangles;
        auto end = triangles.begin();
        for (int a = 0; a < corners; ++a) {
            const int b = (a + 1) % corners;
            for (const Vertex& vertex :
                 {solid[0], solid[a], solid[b], solid[a], clear[a], clear[b], solid[a], clear[b], solid[b]})
                *end++ = vertex;
        }
        canvas.fillTriangles({triangles.begin(), end});
    }
}

} // namespace Engine
