#pragma once

#include "Geometry.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace Export {

namespace fs = std::filesystem;

// A fault in a source file. The message starts with the file and line.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(pugi::xml_node element, const std::string& message);

std::string readFile(const fs::path& file);
void writeFile(const fs::path& file, std::string_view bytes);

using IdIndex = std::map<std::string, pugi::xml_node, std::less<>>;

// Everything that the files in Resources/props define.
class Props {
public:
    explicit Props(const fs::path& folder);
    const IdIndex& ids() const { return ids_; }

private:
    std::vector<std::unique_ptr<pugi::xml_document>> files_;
    IdIndex ids_;
};

// One SVG, with the files that it includes spliced in.
class Document {
public:
    Document(const fs::path& file, const Props& props);

    pugi::xml_node root() const { return xml_.document_element(); }
    const Box& viewBox() const { return viewBox_; }

    // A self-contained SVG that draws only these elements, as they would look in place, on this canvas.
    // It holds just the props that they use, so it changes only when their picture can.
    std::string extract(std::span<const pugi::xml_node> elements, const Box& canvas) const;
    std::string whole() const;

private:
    pugi::xml_node find(pugi::xml_node user, std::string_view id) const;
    void copyReferenced(pugi::xml_node element, pugi::xml_node defs, IdIndex& copied) const;

    const Props& props_;
    pugi::xml_document xml_;
    IdIndex ids_;
    Box viewBox_;
};

// Calls visit(element) for an element and all those below it, in document order.
void forEachElement(pugi::xml_node element, const auto& visit) {
    visit(element);
    for (const auto child : element.children())
        if (child.type() == pugi::node_element)
            forEachElement(child, visit);
}

// The numbers of an attribute, of which there must be between `least` and `most`.
std::vector<double> numbersOf(pugi::xml_node element, const char* attribute, size_t least, size_t most);
Box boxOf(pugi::xml_node element, const char* attribute);

// Set on an element with `data-include`: the included file's viewBox.
constexpr const char* INCLUDED_BOX = "included-box";

} // namespace Export
