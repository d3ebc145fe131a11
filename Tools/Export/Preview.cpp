/*
 * Redraws a layout as one bitmap. preview() parses the document, cuts it into a tree of nodes and
 * hands that to a Painter, which walks it parents first, so that children land on top. A node's
 * matrix and clip hold for its whole subtree, and the node itself puts down at most one bitmap.
 * Nodes keep handles into the document, and live text is drawn through an element added to it, so
 * the document has to outlive the painting.
 */
#include "Preview.h"

#include "Layout.h"

#include <algorithm>
#include <numbers>
#include <sstream>

namespace Export {
namespace {

struct Painter {
    const Document& document;
    const fs::path& res;
    const Props& props;
    const PreviewOptions& options;
    cairo_t* cairo;

    void paint(const LayoutNode& node, double inherited, bool outlines) const {
        const bool shown = options.show.contains(node.name);
        // Hide wins over show, and show wins over data-hidden. A skipped node takes its children
        // with it, even those named in show.
        if (options.hide.contains(node.name) || (node.flag("data-hidden") && !shown))
            return;
        // With 0.5 inherited, a data-opacity of 128 gives about 0.25, while a node named in show
        // gets the full 0.5.
        const double opacity = inherited * (shown ? 1 : node.number("data-opacity", 255) / 255);
        const Point scale = node.scale();
        // A zero scale cannot be inverted: cairo would put the context into an error state, and
        // nothing after it would be drawn.
        if (scale.x == 0 || scale.y == 0)
            return;
        cairo_save(cairo);
        // Points go through these calls from the last to the first. With the pivot at (100, 50)
        // and a scale of 2, (110, 50) becomes (10, 0), then (20, 0), then (120, 50).
        cairo_translate(cairo, node.pivot.x, node.pivot.y);
        cairo_rotate(cairo, node.number("data-rotation", 0) * std::numbers::pi / 180);
        cairo_scale(cairo, scale.x, scale.y);
        cairo_translate(cairo, -node.pivot.x, -node.pivot.y);
        if (node.clips()) {
            cairo_rectangle(cairo, node.box.x, node.box.y, node.box.width, node.box.height);
            cairo_clip(cairo);
        }
        if (!outlines)
            paintOwn(node, opacity);
        else if (node.touchable())
            outline(node);
        // Without data-cascade the children start again from 1, whatever this node inherited.
        for (const auto& child : node.children)
            paint(child, node.flag("data-cascade", true) ? opacity : 1, outlines);
        cairo_restore(cairo);
    }

    void paintOwn(const LayoutNode& node, double opacity) const {
        if (const auto picture = node.element.attribute("data-picture"))
            place(node, singlePicture(node.element, picture.value()), node.box, opacity);
        else if (node.art)
            place(node, *node.art, node.art->place(), opacity);
        else if (node.kind == "text")
            place(node, sketchText(node), node.canvas, opacity);
    }

    void place(const LayoutNode& node, const Bitmap& bitmap, const Box& box, double opacity) const {
        cairo_save(cairo);
        cairo_translate(cairo, box.x, box.y);
        cairo_scale(cairo, box.width / bitmap.place().width, box.height / bitmap.place().height);
        // The group keeps the tint off what is already on the sheet, and lets the opacity apply
        // once to the finished result. Popping it also brings back the normal operator. A grey of
        // 200 under a tint of 128 comes out near 100.
        cairo_push_group(cairo);
        cairo_set_source_surface(cairo, bitmap.surface(), 0, 0);
        cairo_paint(cairo);
        if (const auto attribute = node.element.attribute("data-color")) {
            const Rgba tint = colourOf(node.element, attribute.value());
            cairo_set_operator(cairo, CAIRO_OPERATOR_MULTIPLY);
            cairo_set_source_rgb(cairo, tint[0] / 255.0, tint[1] / 255.0, tint[2] / 255.0);
            cairo_mask_surface(cairo, bitmap.surface(), 0, 0);
        }
        cairo_pop_group_to_source(cairo);
        cairo_paint_with_alpha(cairo, opacity);
        cairo_restore(cairo);
    }

    Bitmap singlePicture(pugi::xml_node element, const std::string& name) const {
        for (const auto& entry : fs::recursive_directory_iterator(res))
            if (entry.path().string().ends_with("/" + name + ".svg")) {
                const Document picture(entry.path(), props);
                return Bitmap::render(picture.whole(), picture.viewBox());
            }
        fail(element, "there is no picture \"" + name + "\"");
    }

    // Near enough to judge a layout by: the game wraps and spaces the lines itself.
    Bitmap sketchText(const LayoutNode& node) const {
        auto text = node.element.parent().insert_copy_after(node.element, node.element);
        text.remove_children();
        if (!text.attribute("font-family"))
            text.append_attribute("font-family") = "'M PLUS 1'";
        if (!text.attribute("paint-order"))
            text.append_attribute("paint-order") = "stroke";
        const std::string contents = node.text();
        // Each further line starts the block half a step of 1.3em higher, which keeps it centred:
        // one line sits at 0.36, two at -0.29 and 1.01.
        double rise = 0.36 - 0.65 * std::ranges::count(contents, '\n');
        std::istringstream lines(contents);
        for (std::string line; std::getline(lines, line); rise += 1.3) {
            auto span = text.append_child("tspan");
            span.append_attribute("x") = node.number("x", 0);
            span.append_attribute("y") = node.number("y", 0);
            span.append_attribute("dy") = (std::to_string(rise) + "em").c_str();
            span.text() = line.c_str();
        }
        return Bitmap::render(document.extract({&text, 1}, node.canvas), node.canvas);
    }

    void outline(const LayoutNode& node) const {
        cairo_set_source_rgb(cairo, 1, 0, 0.8);
        cairo_rectangle(cairo, node.box.x, node.box.y, node.box.width, node.box.height);
        cairo_stroke(cairo);
        cairo_set_font_size(cairo, 14);
        cairo_move_to(cairo, node.box.x + 4, node.box.y + 15);
        cairo_show_text(cairo, node.name.c_str());
        // Showing text leaves a current point behind, and cairo_restore does not reset the path.
        cairo_new_path(cairo);
    }
};

} // namespace

Bitmap preview(const fs::path& file, const fs::path& res, const Props& props, const PreviewOptions& options) {
    const Document document(file, props);
    const LayoutNode root = cutOut(document);
    const Bitmap sheet(document.viewBox());
    const auto cairo = sheet.context();
    const Painter painter{document, res, props, options, cairo.get()};
    painter.paint(root, 1, false);
    // A second walk, so that no art covers the outlines.
    if (options.boxes)
        painter.paint(root, 1, true);
    return sheet;
}

} // namespace Export
