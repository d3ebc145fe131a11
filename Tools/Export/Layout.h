#pragma once

#include "Bitmap.h"
#include "Document.h"

namespace Export {

// A node of a layout, still in its document's coordinates. docs/drawing.md explains the attributes.
struct LayoutNode {
    pugi::xml_node element; // null for art that follows a child node
    std::string name;
    std::string kind;
    Transform transform;
    Box canvas; // the area in which its art is kept
    Box box;
    Point pivot;
    std::optional<Bitmap> art;
    std::vector<LayoutNode> children;

    bool flag(const char* attribute, bool otherwise = false) const;
    double number(const char* attribute, double otherwise) const;
    Point scale() const;
    bool touchable() const;
    bool clips() const { return flag("data-clip") || kind == "list"; }
    // The contents of live text, with its line breaks.
    std::string text() const;
};

LayoutNode cutOut(const Document& document);

// Writes the layout and its cut-outs, and returns the files' paths.
std::vector<fs::path> writeLayout(const LayoutNode& root, const fs::path& file);

// Reads "#rgb" or "#rrggbb".
Rgba colourOf(pugi::xml_node element, std::string_view text);

} // namespace Export
