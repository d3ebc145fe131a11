#pragma once

#include "Common/EngineNames.h"
#include "Constants/ObjectConstants.h"

// The name of a numbered node: "3", or "obj3".
inline std::string numbered(int number) {
    return std::to_string(number);
}
inline std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + numbered(number);
}

// The children of one node of a layout, by name. A missing one is reported as a ResourceError. It keeps
// hold of them, so particles that have removed themselves can still be asked for.
class NamedNodes {
public:
    using Name = std::string_view;

    NamedNodes() = default;
    explicit NamedNodes(Node* parent) : holder(parent), held(parent->getChildren()) {}

    // The node whose children these are.
    Node* panel() const { return holder; }

    template <class T = Node>
    T* node(Name name) const {
        for (const auto& child : held)
            if (T* found = child->getName() == name ? dynamic_cast<T*>(child.get()) : nullptr)
                return found;
        return holder->child<T>(name);
    }
    Widget* widget(Name name) const { return node<Widget>(name); }
    Button* button(Name name) const { return node<Button>(name); }
    ParticleSystem* particles(Name name) const { return node<ParticleSystem>(name); }
    // The children of one of them.
    NamedNodes inside(Name name) const { return NamedNodes(node(name)); }

    // A hidden node takes no taps.
    void showIf(Name name, bool shown) const { node(name)->setVisible(shown); }
    void reveal(Name name) const { showIf(name, true); }
    void hide(Name name) const { showIf(name, false); }
    bool isShown(Name name) const { return node(name)->isVisible(); }

    // A transparent node still takes taps, so a door can keep its state in its opacity. In the middle of
    // a fade a node is neither opaque nor transparent.
    void opaqueIf(Name name, bool opaque) const { node(name)->setOpacity(opaque ? 255 : 0); }
    bool isOpaque(Name name) const { return node(name)->getOpacity() == 255; }
    bool isTransparent(Name name) const { return node(name)->getOpacity() == 0; }

    // Starts particles afresh, or lets them die away.
    void emitIf(Name name, bool emitting) const {
        emitting ? particles(name)->restart() : particles(name)->stopEmitting();
    }

    // Runs the steps one after another on a node.
    template <class... Steps>
    void animate(Name name, Steps... steps) const {
        node(name)->runAction(sequence(std::vector<Action>{Action(std::move(steps))...}));
    }

private:
    Ref<Node> holder;
    std::vector<Ref<Node>> held;
};
