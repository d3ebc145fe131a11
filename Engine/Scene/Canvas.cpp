/*
 * Draws a node tree in two passes. collect() walks the tree and records strokes, each with the
 * transform, opacity and clip that follow from its ancestors; drawTree() then sorts them by global
 * Z and runs them. As each stroke carries its whole state, sorting can take it out of its parent's
 * place without harm.
 */
#include "Engine/Scene/Canvas.h"

#include "Engine/Scene/Node.h"

#include <algorithm>

namespace Engine {
namespace {

struct Stroke {
    Node* node;
    void (Node::*draw)(Canvas&);
    Canvas::State state;
};

void collect(Node& node, const Canvas::State& parent, std::vector<Stroke>& strokes) {
    if (!node.isVisible())
        return;
    const Canvas::State own{parent.toWorld * node.toParent(), parent.opacity * node.getOpacity() / 255,
                            parent.clip};
    Canvas::State inner = own;
    // Children then start from full opacity, free of this node's and of all its ancestors'.
    if (!node.cascadesOpacity())
        inner.opacity = 1;
    if (node.clipsChildren())
        inner.clip = own.clip.intersection(own.toWorld.apply(node.getLocalBox()));

    const auto add = [&](void (Node::*draw)(Canvas&)) {
        // Only this node's own stroke is skipped; its children are still visited, as they may not
        // inherit its opacity.
        if (own.opacity > 0 && !own.clip.empty())
            strokes.push_back({&node, draw, own});
    };
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZ() < 0; ++child)
        collect(**child, inner, strokes);
    add(&Node::draw);
    for (; child != children.end(); ++child)
        collect(**child, inner, strokes);
    if (!children.empty())
        add(&Node::drawOver);
}

} // namespace

void drawTree(Node& root, Canvas& canvas, Size window) {
    std::vector<Stroke> strokes;
    collect(root, {.toWorld = {}, .opacity = 1, .clip = {0, 0, window.width, window.height}}, strokes);
    std::ranges::stable_sort(strokes, {}, [](const Stroke& stroke) { return stroke.node->getGlobalZ(); });
    for (const auto& [node, draw, state] : strokes) {
        canvas.state = state;
        (node->*draw)(canvas);
    }
}

} // namespace Engine
