/*
 * Turns a Document into a tree of LayoutNodes and writes that tree as JSON, with its pictures
 * beside it. Cutter walks the SVG: an element with data-node becomes a node, and the drawing
 * between nodes is collected as art, rendered, cropped and attached in painting order. Boxes and
 * pivots stay in document coordinates, y down, until Writer makes them relative to the parent's
 * box, y up. The nodes hold handles into the document, which must therefore outlive both steps.
 */
#include "Layout.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <set>

namespace Export {
namespace {

using Json = nlohmann::ordered_json;
using Names = std::set<std::string_view>;

const Names KINDS{"image", "panel", "node", "sprite", "button", "text", "slider", "bar", "list", "particles"};
// A new data- attribute has to be listed here, or checkAttributes() stops the export; this is also
// what catches misspelt names.
const Names ATTRIBUTES{"data-node",   "data-kind",    "data-box",     "data-pivot",  "data-touch",
                       "data-hidden", "data-opacity", "data-cascade", "data-tag",    "data-rotation",
                       "data-scale",  "data-color",   "data-clip",    "data-bleed",  "data-picture",
                       "data-fit",    "data-file",    "data-valign",  "data-include"};
const Names NOT_DRAWN{"defs", "style",   "title",  "desc",           "metadata",       "symbol",
                      "mask", "pattern", "filter", "linearGradient", "radialGradient", "clipPath"};
constexpr double LONGEST_LIST = 4096;

bool isNode(pugi::xml_node element) {
    return element.attribute("data-node");
}

void checkAttributes(pugi::xml_node element) {
    for (const auto attribute : element.attributes()) {
        const std::string name = attribute.name();
        if (name.starts_with("data-") && !ATTRIBUTES.contains(name))
            fail(element, "unknown attribute " + name);
        if (name.starts_with("data-") && name != "data-include" && !isNode(element))
            fail(element, name + " needs a data-node");
    }
    // gather() carries transforms through plain groups only, so each ancestor below the root must
    // be a g. The loop ends at the root element, which has no grandparent.
    if (isNode(element))
        for (auto above = element.parent(); above.parent().parent(); above = above.parent())
            if (std::string_view(above.name()) != "g")
                fail(element, "a node cannot lie inside <" + std::string(above.name()) + ">");
}

Transform transformOf(pugi::xml_node element) {
    const auto transform = Transform::parse(element.attribute("transform").value());
    if (!transform)
        fail(element, "the transform cannot be read");
    return *transform;
}

// The nearest element that sets a presentation attribute.
pugi::xml_node setterOf(pugi::xml_node element, const char* attribute) {
    // Only attributes count, not style sheets. If no ancestor sets this one, the walk ends on a
    // null node, whose attribute lookup gives the caller's default.
    while (element && !element.attribute(attribute))
        element = element.parent();
    return element;
}

std::string_view inherited(pugi::xml_node element, const char* attribute, const char* otherwise) {
    return setterOf(element, attribute).attribute(attribute).as_string(otherwise);
}

class Cutter {
public:
    explicit Cutter(const Document& document) : document_(document) {}

    LayoutNode root() {
        forEachElement(document_.root(), checkAttributes);
        LayoutNode node;
        node.kind = "node";
        node.canvas = node.box = document_.viewBox();
        // The bottom left corner, given that the viewBox starts at 0 0.
        node.pivot = {0, node.box.height};
        fill(node, document_.root());
        return node;
    }

private:
    using Art = std::vector<pugi::xml_node>;

    // `outer` maps the parent's coordinates to the document's, and `canvas` is the area to draw on
    // unless the node brings its own. The order of steps matters: the box needs the transform, the
    // canvas may need the box, the art needs the canvas and the pivot needs the final box.
    LayoutNode cut(pugi::xml_node element, const Transform& outer, const Box& canvas) {
        LayoutNode node;
        node.element = element;
        node.name = element.attribute("data-node").value();
        const bool isText = std::string_view(element.name()) == "text";
        node.kind = element.attribute("data-kind").as_string(isText ? "text" : "image");
        // A text element may be of another kind and is then drawn as a picture, but the kind text
        // needs a text element, whose contents and font describeText() reads.
        if (!KINDS.contains(node.kind) || (node.kind == "text" && !isText))
            fail(element, "this cannot be of the kind \"" + node.kind + "\"");
        node.transform = outer * transformOf(element);

        const bool hasBox = element.attribute("data-box");
        if (hasBox)
            node.box = node.transform.apply(boxOf(element, "data-box"));
        else if (node.clips() || element.attribute("data-picture"))
            fail(element, "this node needs a data-box");

        node.canvas = node.clips() ? node.box : canvas;
        if (element.attribute(INCLUDED_BOX))
            node.canvas = node.transform.apply(boxOf(element, INCLUDED_BOX));
        // Bitmap cuts its width and height to whole numbers, so the canvas is given whole edges.
        node.canvas = node.canvas.grown(node.number("data-bleed", 0)).roundedOut();

        // A text node gets no art, as Writer describes its words and font instead.
        if (std::string_view(element.name()) == "g") {
            fill(node, element);
        } else if (node.kind != "text") {
            Art art{element};
            flush(node, art);
        }

        // The node's own art decides the box even when there are children; they count only if it
        // has none.
        if (!hasBox && node.art)
            node.box = node.art->ink();
        else if (!hasBox)
            for (const auto& child : node.children)
                node.box = node.box.united(child.box);
        placePivot(node);
        return node;
    }

    void fill(LayoutNode& node, pugi::xml_node element) {
        Art art;
        gather(node, element, node.transform, art);
        flush(node, art);
    }

    // Walks a node's contents, through plain groups, collecting art until the next child node.
    void gather(LayoutNode& node, pugi::xml_node group, const Transform& transform, Art& art) {
        for (const auto child : group.children()) {
            if (child.type() != pugi::node_element || NOT_DRAWN.contains(child.name()))
                continue;
            if (isNode(child)) {
                // Drawing what came before the child keeps the painting order. For a background, a
                // button and a gloss, the background becomes the node's art, the button its first
                // child and the gloss a sprite after it.
                flush(node, art);
                node.children.push_back(cut(child, transform, canvasFor(node, child, transform)));
            } else if (child.find_node(isNode)) {
                // The transform is carried along for the child nodes; art in the group needs none,
                // since extract() copies its ancestors.
                gather(node, child, transform * transformOf(child), art);
            } else {
                art.push_back(child);
            }
        }
    }

    // The rows of a list are drawn below its edge.
    static Box canvasFor(const LayoutNode& parent, pugi::xml_node child, const Transform& transform) {
        Box canvas = parent.canvas;
        if (parent.kind == "list" && child.attribute("data-box"))
            return (transform * transformOf(child)).apply(boxOf(child, "data-box")).grown(32);
        // A row without a data-box has no known extent, so it gets the list's canvas, stretched
        // downwards from the same top.
        if (parent.kind == "list")
            canvas.height = LONGEST_LIST;
        return canvas;
    }

    void flush(LayoutNode& node, Art& art) {
        if (art.empty())
            return;
        const Bitmap drawn = Bitmap::render(document_.extract(art, node.canvas), node.canvas);
        art.clear();
        const Box ink = drawn.ink();
        if (ink.empty())
            return;
        // A clear rim keeps the edges smooth when the picture turns; a plain rectangle needs none.
        const Bitmap tight = drawn.cropped(ink);
        const Bitmap picture = tight.uniformColour() ? tight : drawn.cropped(ink.grown(1));
        // With no children yet, the picture lies beneath everything else and can be the node's own
        // art. This happens at most once, since a later flush comes after a child.
        if (node.children.empty()) {
            node.art = picture;
            return;
        }
        auto& overlay = node.children.emplace_back();
        // An overlay has no element behind it, so its attribute lookups in Writer give the
        // defaults.
        overlay.kind = "sprite";
        overlay.box = ink;
        overlay.pivot = ink.centre();
        overlay.art = picture;
    }

    static void placePivot(LayoutNode& node) {
        const auto element = node.element;
        const bool byCorner = node.kind == "panel" || node.kind == "list";
        if (element.attribute("data-pivot")) {
            const auto v = numbersOf(element, "data-pivot", 2, 2);
            node.pivot = node.transform.apply(Point{v[0], v[1]});
        } else if (!element.attribute("data-box") && node.box.empty()) {
            // Text without a data-box has no art to measure, so its x and y attributes place it,
            // as they would in SVG.
            node.pivot = node.transform.apply(Point{node.number("x", 0), node.number("y", 0)});
        } else {
            node.pivot = byCorner ? Point{node.box.x, node.box.bottom()} : node.box.centre();
        }
        // A box without a size shrinks to the pivot, so that the pivot lies at 0 0 within it.
        // Particles do so even if they have a data-box.
        if (node.box.empty() || node.kind == "particles")
            node.box = {node.pivot.x, node.pivot.y, 0, 0};
    }

    const Document& document_;
};

class Writer {
public:
    explicit Writer(const fs::path& file) : file_(file) {}

    std::vector<fs::path> write(const LayoutNode& root) {
        // describe() runs to its end before this file is written, writing cutouts on the way, so
        // an error in any node leaves an earlier description in place.
        writeFile(file_, describe(root, root.box).dump());
        written_.push_back(file_);
        return written_;
    }

private:
    // Turns a point of the document into one counted up from a box's bottom-left corner.
    static Json within(const Box& box, Point point) {
        // The point 10 20 in a box of 0 0 100 80 gives 10 60.
        return {tidy(point.x - box.x), tidy(box.bottom() - point.y)};
    }
    static double tidy(double value) { return std::round(value * 1000) / 1000; }

    Json describe(const LayoutNode& node, const Box& parent) {
        const auto element = node.element;
        Json json{{"name", node.name},
                  {"kind", node.kind},
                  {"position", within(parent, node.pivot)},
                  {"size", {tidy(node.box.width), tidy(node.box.height)}},
                  {"pivot", within(node.box, node.pivot)}};
        // A key is left out when its value is the default, so whatever reads the JSON has to know
        // the same defaults.
        const auto unlessDefault = [&](const char* key, const auto& value, const auto& otherwise) {
            if (value != otherwise)
                json[key] = value;
        };
        const double opacity = node.number("data-opacity", 255);
        if (opacity < 0 || opacity > 255 || opacity != std::floor(opacity))
            fail(element, "data-opacity is a whole number from 0 to 255");
        unlessDefault("opacity", static_cast<int>(opacity), 255);
        unlessDefault("tag", static_cast<int>(node.number("data-tag", -1)), -1);
        unlessDefault("rotation", node.number("data-rotation", 0), 0);
        unlessDefault("touch", node.touchable(), false);
        unlessDefault("hidden", node.flag("data-hidden"), false);
        unlessDefault("cascade", node.flag("data-cascade", true), true);
        unlessDefault("clip", node.clips(), false);
        unlessDefault("fit", node.flag("data-fit"), false);
        unlessDefault("picture", std::string(element.attribute("data-picture").value()), "");
        unlessDefault("file", std::string(element.attribute("data-file").value()), "");
        if (element.attribute("data-scale"))
            json["scale"] = {node.scale().x, node.scale().y};
        if (const auto tint = element.attribute("data-color"))
            json["color"] = colourOf(element, tint.value());
        // This relies on the key having been set above; an empty data-file counts as missing.
        if (node.kind == "particles" && !json.contains("file"))
            fail(element, "particles need a data-file");
        if (node.kind == "text")
            describeText(node, json);
        if (node.art)
            json["art"] = describeArt(*node.art, node.box);
        for (const auto& child : node.children)
            json["children"].push_back(describe(child, node.box));
        return json;
    }

    static void describeText(const LayoutNode& node, Json& json) {
        const auto element = node.element;
        // Sizes are in the element's own units and so take on the node's scale: a font-size of 24
        // under scale(2) gives 48. The value may come from an ancestor, which is then the one
        // named in an error.
        const auto size = [&](const char* attribute, double otherwise) {
            const auto setter = setterOf(element, attribute);
            return (setter ? numbersOf(setter, attribute, 1, 1)[0] : otherwise) * node.transform.scale();
        };
        const std::string_view weight = inherited(element, "font-weight", "normal");
        json["text"] = node.text();
        json["fontSize"] = size("font-size", 24);
        json["textColor"] = colourOf(element, inherited(element, "fill", "#000"));
        json["align"] = inherited(element, "text-anchor", "start");
        json["top"] = element.attribute("data-valign").value() == std::string_view("top");
        // Numeric weights are compared as text: 700 is bold, 500 is not. The length check keeps
        // out words such as lighter, which would sort after 600.
        json["bold"] = weight == "bold" || (weight.size() == 3 && weight >= "600");
        if (const auto stroke = inherited(element, "stroke", "none"); stroke != "none") {
            json["outlineColor"] = colourOf(element, stroke);
            // A stroke straddles the edge of the letter, so half its width lies outside: a width
            // of 4 gives an outline of 2.
            json["outline"] = size("stroke-width", 1) / 2;
        }
    }

    Json describeArt(const Bitmap& art, const Box& box) {
        const Box& place = art.place();
        // A clear rim makes the origin negative: a place of 9 9 22 22 against a box of 10 10 20 20
        // gives -1 -1.
        Json json{{"origin", within(box, {place.x, place.bottom()})}, {"size", {place.width, place.height}}};
        if (const auto colour = art.uniformColour()) {
            json["fill"] = *colour;
            return json;
        }
        const auto name = file_.stem().string() + ".cutouts/" + std::to_string(cutouts_.size()) + ".qoi";
        // The number in the name is the count of distinct pictures so far: menu.csb gets
        // menu.cutouts/0.qoi, then 1.qoi. An equal picture finds the earlier entry and uses its
        // name, with nothing written.
        const auto [cutout, isNew] = cutouts_.emplace(art.toQoi(), name);
        if (isNew)
            writeFile(written_.emplace_back(file_.parent_path() / name), cutout->first);
        json["cutout"] = cutout->second;
        return json;
    }

    fs::path file_;
    std::map<std::string, std::string> cutouts_; // contents to name: equal pictures share a file
    std::vector<fs::path> written_;
};

} // namespace

bool LayoutNode::flag(const char* attribute, bool otherwise) const {
    const std::string_view value = element.attribute(attribute).as_string(otherwise ? "true" : "false");
    // A value such as 1 or True is refused rather than counted as false.
    if (value != "true" && value != "false")
        fail(element, attribute + std::string(" is true or false"));
    return value == "true";
}

double LayoutNode::number(const char* attribute, double otherwise) const {
    return element.attribute(attribute) ? numbersOf(element, attribute, 1, 1)[0] : otherwise;
}

Point LayoutNode::scale() const {
    const auto v =
        element.attribute("data-scale") ? numbersOf(element, "data-scale", 1, 2) : std::vector{1.0};
    return {v.front(), v.back()};
}

bool LayoutNode::touchable() const {
    // The default is never true for the kinds refused below, so only an explicit data-touch can
    // fail.
    const bool touch = flag("data-touch", kind == "button" || kind == "slider" || kind == "list");
    if (touch && (kind == "node" || kind == "sprite" || kind == "particles"))
        fail(element, "a " + kind + " cannot take touches");
    return touch;
}

std::string LayoutNode::text() const {
    std::string contents = element.text().get();
    // A backslash followed by n in the source stands for a line break.
    for (size_t at = 0; (at = contents.find("\\n", at)) != contents.npos;)
        contents.replace(at, 2, "\n");
    return contents;
}

Rgba colourOf(pugi::xml_node element, std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        fail(element, "\"" + std::string(text) + "\" is not a colour like #rrggbb");
    // In the short form, multiplying by 17 doubles the digit: #f80 gives 255, 136 and 0. In the
    // long form the narrowing to uint8_t keeps just the wanted byte.
    const auto channel = [&](int place) -> uint8_t {
        return text.size() == 4 ? (value >> place * 4 & 15) * 17 : value >> place * 8;
    };
    return {channel(2), channel(1), channel(0), 255};
}

LayoutNode cutOut(const Document& document) {
    return Cutter(document).root();
}

// The returned paths hold the cutouts first and the description last; build() records them to find
// stale outputs later.
std::vector<fs::path> writeLayout(const LayoutNode& root, const fs::path& file) {
    return Writer(file).write(root);
}

} // namespace Export
