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

// Where each hotspot's picture shows: its own art and that of the untouchable nodes inside it, and the
// scenery that lies wholly within its box and no later one's, as a window does in the hotspot for its corner.
// A hotspot drawn in front takes every touch in its box, so it must not reach over any of that.
class Overlaps {
public:
    explicit Overlaps(std::string file) : file_(std::move(file)) {}

    void check(const LayoutNode& root) {
        forEachPanel(root, [&](const LayoutNode& panel) { checkPanel(panel); });
    }

    std::string faults() const { return faults_.str(); }

private:
    struct Hotspot {
        const LayoutNode* node;
        Box box;
        std::vector<std::pair<int, int>> picture; // the solid pixels that it answers for
        std::vector<std::pair<int, int>> own; // those of its own art, which nothing behind it shows through
    };

    template <class Visit>
    static void forEachPanel(const LayoutNode& node, const Visit& visit) {
        if (node.flag("data-hidden"))
            return;
        if (node.kind == "panel")
            visit(node);
        for (const auto& child : node.children)
            forEachPanel(child, visit);
    }

    static void addSolid(const LayoutNode& node, std::vector<std::pair<int, int>>& into) {
        if (!node.art || node.scale().x != 1 || node.scale().y != 1)
            return;
        const Box& place = node.art->place();
        const auto alphas = node.art->alphas();
        const int width = static_cast<int>(place.width);
        for (size_t at = 0; at < alphas.size(); ++at)
            if (alphas[at] >= SOLID)
                into.emplace_back(static_cast<int>(place.x) + static_cast<int>(at) % width,
                                  static_cast<int>(place.y) + static_cast<int>(at) / width);
    }

    static void addOwnArt(const LayoutNode& node, std::vector<std::pair<int, int>>& into) {
        if (startsTransparent(node))
            return;
        addSolid(node, into);
        for (const auto& child : node.children)
            if (!(child.element && child.touchable()) && !child.flag("data-hidden"))
                addOwnArt(child, into);
    }

    // Hotspots in the order in which they are drawn, and the scenery outside them, down to nested panels.
    void collect(const LayoutNode& node, std::vector<const LayoutNode*>& scenery) {
        const auto& children = node.children;
        for (size_t at = 0; at < children.size(); ++at) {
            const LayoutNode& child = children[at];
            if (child.flag("data-hidden") || child.kind == "panel")
                continue;
            if (child.element && child.touchable()) {
                if (isCoveredBySibling(children, at))
                    continue;
                Hotspot& hotspot =
                    hotspots_.emplace_back(&child, scaledAbout(child.box, child.pivot, child.scale()));
                addOwnArt(child, hotspot.own);
                hotspot.picture = hotspot.own;
                collect(child, scenery);
            } else {
                if (child.art)
                    scenery.push_back(&child);
                collect(child, scenery);
            }
        }
    }

    static bool isCoveredBySibling(const std::vector<LayoutNode>& siblings, size_t at) {
        for (size_t later = at + 1; later < siblings.size(); ++later)
            if (siblings[later].element && siblings[later].touchable() &&
                !siblings[later].flag("data-hidden") && covers(siblings[later].box, siblings[at].box))
                return true;
        return false;
    }

    // Hands each connected piece of scenery to the frontmost hotspot whose box holds it whole.
    void attribute(const LayoutNode& art) {
        if (art.scale().x != 1 || art.scale().y != 1)
            return;
        const Box& place = art.art->place();
        const int width = static_cast<int>(place.width), height = static_cast<int>(place.height);
        auto alphas = art.art->alphas();
        std::vector<int> stack;
        for (int start = 0; start < width * height; ++start) {
            if (alphas[start] < SOLID)
                continue;
            std::vector<std::pair<int, int>> piece;
            Box bounds{1e9, 1e9, 0, 0};
            double right = -1e9, bottom = -1e9;
            alphas[start] = 0;
            stack.assign(1, start);
            while (!stack.empty()) {
                const int at = stack.back();
                stack.pop_back();
                const int x = at % width, y = at / width;
                piece.emplace_back(static_cast<int>(place.x) + x, static_cast<int>(place.y) + y);
                bounds.x = std::min(bounds.x, place.x + x);
                bounds.y = std::min(bounds.y, place.y + y);
                right = std::max(right, place.x + x + 1);
                bottom = std::max(bottom, place.y + y + 1);
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < width && ny < height && alphas[ny * width + nx] >= SOLID) {
                        alphas[ny * width + nx] = 0;
                        stack.push_back(ny * width + nx);
                    }
                }
            }
            bounds.width = right - bounds.x;
            bounds.height = bottom - bounds.y;
            for (auto hotspot = hotspots_.rbegin(); hotspot != hotspots_.rend(); ++hotspot)
                if (covers(hotspot->box.grown(RIM), bounds)) {
                    hotspot->picture.insert(hotspot->picture.end(), piece.begin(), piece.end());
                    break;
                }
        }
    }

    static bool inside(const Box& box, const std::pair<int, int>& pixel) {
        return pixel.first >= box.x && pixel.first < box.right() && pixel.second >= box.y &&
               pixel.second < box.bottom();
    }

    void checkPanel(const LayoutNode& panel) {
        hotspots_.clear();
        std::vector<const LayoutNode*> scenery;
        collect(panel, scenery);
        for (const LayoutNode* art : scenery)
            attribute(*art);
        for (size_t behind = 0; behind < hotspots_.size(); ++behind)
            for (size_t front = behind + 1; front < hotspots_.size(); ++front)
                checkPair(hotspots_[behind], hotspots_[front]);
    }

    // Keys side by side share only their edges, where a wavy stripe may spill into the next one; a knob on a
    // door lies wholly within the door's box, and is what a tap there means.
    static bool reachesOver(const Box& front, const Box& behind) {
        const double width = std::min(front.right(), behind.right()) - std::max(front.x, behind.x),
                     height = std::min(front.bottom(), behind.bottom()) - std::max(front.y, behind.y);
        return std::min(width, height) > RIM && !covers(behind.grown(RIM), front);
    }

    void checkPair(const Hotspot& behind, const Hotspot& front) {
        if (!reachesOver(front.box, behind.box))
            return;
        std::vector<std::pair<int, int>> covered;
        std::ranges::copy_if(behind.picture, std::back_inserter(covered),
                             [&](const auto& pixel) { return inside(front.box, pixel); });
        if (std::ssize(covered) <= RIM * RIM)
            return;
        std::ranges::sort(covered);
        auto frontArt = front.own;
        std::ranges::sort(frontArt);
        std::vector<std::pair<int, int>> seen;
        std::ranges::set_difference(covered, frontArt, std::back_inserter(seen));
        if (std::ssize(seen) <= RIM * RIM)
            return;
        Box where{1e9, 1e9, 0, 0};
        double right = -1e9, bottom = -1e9;
        for (const auto& [x, y] : seen) {
            where.x = std::min<double>(where.x, x), where.y = std::min<double>(where.y, y);
            right = std::max<double>(right, x + 1), bottom = std::max<double>(bottom, y + 1);
        }
        where.width = right - where.x, where.height = bottom - where.y;
        faults_ << file_ << " \"" << front.node->name << "\" takes the touches for " << seen.size()
                << " pixels of \"" << behind.node->name << "\" in " << std::lround(where.width) << " × "
                << std::lround(where.height) << " at (" << std::lround(where.x) << ", "
                << std::lround(where.y) << ")\n";
    }

    std::string file_;
    std::vector<Hotspot> hotspots_;
    std::ostringstream faults_;
};

std::vector<std::filesystem::path> layouts() {
    std::vector<std::filesystem::path> found;
    for (const auto& file : filesUnder(sourceFolder() + "Resources/res")) {
        const std::string name = file.string();
        if (file.extension() == ".svg" && !name.ends_with(".part.svg") && !name.ends_with(".png.svg") &&
            !name.ends_with(".jpg.svg"))
            found.push_back(file);
    }
    return found;
}

} // namespace

// A hotspot in front never takes the touches meant for what another one shows: the whale before the exit
// leaves the gauge beside it and the window over the cabinet to theirs.
TEST(Hotspots, LeaveOneAnothersPicturesAlone) {
    const Props props(sourceFolder() + "Resources/props");
    for (const auto& file : layouts()) {
        Overlaps overlaps(file.filename());
        overlaps.check(cutOut(Document(file, props)));
        EXPECT_EQ(overlaps.faults(), "");
    }
}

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
