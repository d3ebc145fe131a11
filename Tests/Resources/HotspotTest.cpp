#include "Tests/Support/Folders.h"
#include "Tools/Export/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

using namespace Export;

namespace {

constexpr double FINGER = 64, KEY_IN_A_ROW = 56;
// Soft edges and shadows may lie this far outside a box.
constexpr double RIM = 12;
constexpr uint8_t SOLID = 96;

bool overlaps(const Box& a, const Box& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

bool covers(const Box& outer, const Box& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

Box scaledAbout(const Box& box, Point pivot, Point scale) {
    const double left = pivot.x + (box.x - pivot.x) * scale.x,
                 right = pivot.x + (box.right() - pivot.x) * scale.x;
    const double top = pivot.y + (box.y - pivot.y) * scale.y,
                 bottom = pivot.y + (box.bottom() - pivot.y) * scale.y;
    return {std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top)};
}

// The solid ink that a hotspot answers for: its own, and that of the untouchable nodes inside it, as the game
// scales them.
std::optional<Box> inkOf(const LayoutNode& node) {
    std::optional<Box> ink;
    const auto add = [&](const Box& box) { ink = ink ? ink->united(box) : box; };
    if (node.art)
        if (const Box solid = node.art->ink(SOLID); !solid.empty())
            add(solid);
    for (const auto& child : node.children)
        if (!child.element || !child.touchable())
            if (const auto inner = inkOf(child))
                add(child.element ? scaledAbout(*inner, child.pivot, child.scale()) : *inner);
    return ink;
}

bool startsTransparent(const LayoutNode& node) {
    return node.number("data-opacity", 255) == 0;
}

class Checker {
public:
    explicit Checker(std::string file) : file_(std::move(file)) {}

    void check(const LayoutNode& node) {
        const auto& children = node.children;
        for (size_t at = 0; at < children.size(); ++at) {
            const LayoutNode& child = children[at];
            if (child.element && child.touchable() && !isCovered(child, children, at))
                checkHotspot(child, children);
            check(child);
        }
    }

    std::string faults() const { return faults_.str(); }

private:
    static std::vector<Box> touchableSiblings(const LayoutNode& node,
                                              const std::vector<LayoutNode>& siblings) {
        std::vector<Box> boxes;
        for (const auto& sibling : siblings)
            if (&sibling != &node && sibling.element && sibling.touchable())
                boxes.push_back(sibling.box);
        return boxes;
    }

    // A hotspot that a later one lies over whole never gets a touch: the clock's hands under the ice.
    static bool isCovered(const LayoutNode& node, const std::vector<LayoutNode>& siblings, size_t at) {
        for (size_t later = at + 1; later < siblings.size(); ++later) {
            const auto& sibling = siblings[later];
            if (sibling.element && sibling.touchable() && !sibling.flag("data-hidden") &&
                covers(sibling.box, node.box))
                return true;
        }
        return false;
    }

    void checkHotspot(const LayoutNode& node, const std::vector<LayoutNode>& siblings) {
        const Box& box = node.box;
        const auto neighbours = touchableSiblings(node, siblings);
        const bool inARow = std::ranges::any_of(neighbours, [&](const Box& other) {
            return std::abs(other.width - box.width) < 1 && std::abs(other.height - box.height) < 1;
        });
        const Box shown = scaledAbout(box, node.pivot, node.scale());
        if (const double least = inARow ? KEY_IN_A_ROW : FINGER; shown.width < least || shown.height < least)
            report(node, "is " + size(shown) + ", smaller than a finger");

        // A door or lid starts transparent over its shut picture, and swings out of its box when open. A
        // slider's thumb runs past the ends of its track.
        if (startsTransparent(node) || node.kind == "slider")
            return;
        const auto ink = inkOf(node);
        if (!ink)
            return;
        // What spills into a neighbouring hotspot, as a wavy stripe into the next key, is answered there.
        const Box strips[] = {{ink->x, ink->y, box.x - ink->x, ink->height},
                              {box.right(), ink->y, ink->right() - box.right(), ink->height},
                              {ink->x, ink->y, ink->width, box.y - ink->y},
                              {ink->x, box.bottom(), ink->width, ink->bottom() - box.bottom()}};
        const auto unanswered = [&](const Box& strip) {
            return std::min(strip.width, strip.height) > RIM &&
                   !std::ranges::any_of(neighbours, [&](const Box& other) { return overlaps(other, strip); });
        };
        if (std::ranges::any_of(strips, unanswered))
            report(node, "answers on " + size(box) + " at " + place(box) + " but draws " + size(*ink) +
                             " at " + place(*ink));
    }

    static std::string size(const Box& box) {
        return std::to_string(std::lround(box.width)) + " × " + std::to_string(std::lround(box.height));
    }
    static std::string place(const Box& box) {
        return "(" + std::to_string(std::lround(box.x)) + ", " + std::to_string(std::lround(box.y)) + ")";
    }

    void report(const LayoutNode& node, const std::string& fault) {
        faults_ << file_ << " \"" << node.name << "\" " << fault << "\n";
    }

    std::string file_;
    std::ostringstream faults_;
};

} // namespace

// What looks tappable answers, and only there: every hotspot is big enough for a finger and covers what it
// draws, so a picture cannot outgrow its touch area unseen.
TEST(Hotspots, FitTheirPicturesAndAFinger) {
    const Props props(sourceFolder() + "Resources/props");
    int layouts = 0;
    for (const auto& file : filesUnder(sourceFolder() + "Resources/res")) {
        const std::string name = file.string();
        if (file.extension() != ".svg" || name.ends_with(".part.svg") || name.ends_with(".png.svg") ||
            name.ends_with(".jpg.svg"))
            continue;
        Checker checker(file.filename());
        checker.check(cutOut(Document(file, props)));
        EXPECT_EQ(checker.faults(), "");
        ++layouts;
    }
    EXPECT_GT(layouts, 100);
}
