/*
 * Loads SVG sources into pugixml trees and turns chosen parts of them back into self-contained SVG
 * text. A Document splices in its includes before it indexes its ids and checks them against the
 * Props, since spliced parts bring ids of their own. extract() copies elements under copies of
 * their ancestors and pulls in what they refer to, from the document or the props. load() stamps
 * each element with its file and line, on which fail() relies for its messages. A Document keeps a
 * reference to its Props, which must outlive it.
 */
#include "Document.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Export {
namespace {

// Every element carries its file and line in this attribute, through copies and splices.
constexpr const char* ORIGIN = "origin";
// The main file is depth 0, so includes nest eight deep; a file that includes itself ends in an
// error rather than in endless recursion.
constexpr int MAX_INCLUDE_DEPTH = 8;

void load(pugi::xml_document& xml, const fs::path& file) {
    const std::string text = readFile(file);
    const auto parsed = xml.load_buffer(text.data(), text.size());
    int line = 1;
    auto counted = text.begin();
    // Offsets arrive in document order, so each call counts just the newlines since the last one
    // and `counted` never moves back.
    const auto originAt = [&](ptrdiff_t offset) {
        const auto to =
            std::clamp(text.begin() + std::min<ptrdiff_t>(offset, text.size()), counted, text.end());
        line += std::count(counted, to, '\n');
        counted = to;
        return file.string() + ":" + std::to_string(line);
    };
    if (!parsed)
        throw Error(originAt(parsed.offset) + ": " + parsed.description());
    forEachElement(xml.document_element(), [&](pugi::xml_node element) {
        for (const auto attribute : element.attributes())
            if (element.attribute(attribute.name()) != attribute)
                throw Error(originAt(element.offset_debug()) + ": " + attribute.name() + " is given twice");
        element.append_attribute(ORIGIN) = originAt(element.offset_debug()).c_str();
    });
}

void spliceIncludes(pugi::xml_node root, const fs::path& folder, int depth) {
    // The matches are gathered before anything is spliced, so the parts put in below are not
    // visited here. The recursive call has already dealt with their includes, relative to their
    // own folder.
    for (const auto& found : root.select_nodes(".//*[@data-include]")) {
        auto element = found.node();
        const fs::path file = folder / element.attribute("data-include").value();
        if (!fs::is_regular_file(file) || depth == MAX_INCLUDE_DEPTH)
            fail(element, "cannot include " + file.string());
        pugi::xml_document part;
        load(part, file);
        spliceIncludes(part.document_element(), file.parent_path(), depth + 1);
        if (const auto viewBox = part.document_element().attribute("viewBox"))
            element.append_attribute(INCLUDED_BOX) = viewBox.value();
        // Included children go before the element's own, in order: a part with A and B put into an
        // element holding C gives A, B, C, with C painted last.
        const auto firstOwn = element.first_child();
        for (const auto child : part.document_element().children())
            firstOwn ? element.insert_copy_before(child, firstOwn) : element.append_copy(child);
    }
}

// Ids must be unique over all that is spliced in, so a part that defines an id cannot be included
// twice in one document.
void index(pugi::xml_node root, IdIndex& ids) {
    forEachElement(root, [&](pugi::xml_node element) {
        if (const auto id = element.attribute("id"))
            if (const auto [first, added] = ids.emplace(id.value(), element); !added)
                fail(element, "the id \"" + first->first + "\" is taken by " +
                                  first->second.attribute(ORIGIN).value());
    });
}

// The id in href="#id" or in url(#id).
std::string_view referenceIn(pugi::xml_attribute attribute, size_t& from) {
    const std::string_view name = attribute.name(), value = attribute.value();
    const std::string_view opening = name.ends_with("href") ? "#" : "url(#";
    const size_t at = value.find(opening, from);
    if (at == value.npos)
        return {};
    // Leaving `from` behind the opening lets the next call find a further reference in the same
    // value. For a fill of url(#shade) it becomes 5 and the result is shade.
    from = at + opening.size();
    return value.substr(from, value.find(')', from) - from);
}

} // namespace

void fail(pugi::xml_node element, const std::string& message) {
    throw Error(element.attribute(ORIGIN).value() + (": " + message));
}

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw Error(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // A failed open makes the write fail too, and flushing brings out late errors that the
    // destructor would swallow.
    if (!stream.write(bytes.data(), bytes.size()).flush())
        throw Error(file.string() + ": cannot be written");
}

std::vector<double> numbersOf(pugi::xml_node element, const char* attribute, size_t least, size_t most) {
    const auto numbers = parseNumbers(element.attribute(attribute).value());
    if (!numbers || numbers->size() < least || numbers->size() > most)
        fail(element, attribute + (" needs " + std::to_string(least)) + " number(s)");
    return *numbers;
}

Box boxOf(pugi::xml_node element, const char* attribute) {
    const auto v = numbersOf(element, attribute, 4, 4);
    if (v[2] < 0 || v[3] < 0)
        fail(element, attribute + std::string(" has a negative size"));
    return {v[0], v[1], v[2], v[3]};
}

Props::Props(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".svg")
            continue;
        // The index holds handles into these trees; unique_ptr keeps each tree in place while the
        // vector grows.
        auto& xml = *files_.emplace_back(std::make_unique<pugi::xml_document>());
        load(xml, entry.path());
        // extract() takes style sheets from the document alone, so one in a prop would not come
        // along with the elements that need it.
        if (const auto stray = xml.select_node("//*[@data-node] | //style"))
            fail(stray.node(), "a prop cannot hold a node or a style sheet");
        index(xml.document_element(), ids_);
    }
}

Document::Document(const fs::path& file, const Props& props) : props_(props) {
    load(xml_, file);
    spliceIncludes(root(), file.parent_path(), 0);
    viewBox_ = boxOf(root(), "viewBox");
    if (viewBox_.x != 0 || viewBox_.y != 0 || viewBox_.empty())
        fail(root(), "the viewBox must start at 0 0 and have a size");
    index(root(), ids_);
    for (const auto& [id, element] : ids_)
        if (const auto prop = props.ids().find(id); prop != props.ids().end())
            fail(element, "the id \"" + id + "\" is taken by " + prop->second.attribute(ORIGIN).value());
}

pugi::xml_node Document::find(pugi::xml_node user, std::string_view id) const {
    for (const IdIndex* ids : {&ids_, &props_.ids()})
        if (const auto found = ids->find(id); found != ids->end())
            return found->second;
    fail(user, "there is no prop \"" + std::string(id) + "\"");
}

void Document::copyReferenced(pugi::xml_node element, pugi::xml_node defs, IdIndex& copied) const {
    forEachElement(element, [&](pugi::xml_node user) {
        for (const auto attribute : user.attributes()) {
            size_t from = 0;
            for (auto id = referenceIn(attribute, from); !id.empty(); id = referenceIn(attribute, from)) {
                const auto target = find(user, id);
                // Recording the id before descending ends the recursion when definitions refer to
                // each other, and gives each one a single copy.
                if (copied.emplace(id, target).second) {
                    defs.append_copy(target);
                    copyReferenced(target, defs, copied);
                }
            }
        }
    });
}

std::string Document::extract(std::span<const pugi::xml_node> elements, const Box& canvas) const {
    pugi::xml_document out;
    auto svg = out.append_child("svg");
    std::ostringstream viewBox;
    viewBox << canvas.x << ' ' << canvas.y << ' ' << canvas.width << ' ' << canvas.height;
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
    svg.append_attribute("viewBox") = viewBox.str().c_str();
    auto defs = svg.append_child("defs");
    for (const auto& style : xml_.select_nodes("//style"))
        defs.append_copy(style.node());

    // Each element is copied under empty copies of its ancestors, which hand down transforms and paints.
    std::map<pugi::xml_node, pugi::xml_node> shells{{xml_.root(), svg.append_child("g")}};
    const auto shellOf = [&](const auto& self, pugi::xml_node ancestor) -> pugi::xml_node {
        // Elements with a common parent share one shell, so a group's opacity applies once to them
        // together, and elements given in document order keep their painting order.
        if (!shells.contains(ancestor)) {
            auto shell = self(self, ancestor.parent()).append_child("g");
            // The id stays off so that a reference to the group cannot land on its shell.
            for (const auto attribute : ancestor.attributes())
                if (std::string_view(attribute.name()) != "id")
                    shell.append_copy(attribute);
            shells[ancestor] = shell;
        }
        return shells[ancestor];
    };
    for (const auto element : elements)
        shellOf(shellOf, element.parent()).append_copy(element);

    IdIndex copied;
    copyReferenced(svg.last_child(), defs, copied);
    // The stamps go only now, since a missing reference found above is reported at its user.
    // Without them, a mere shift of line numbers leaves the text, and so the digest in build(),
    // unchanged.
    forEachElement(svg, [](pugi::xml_node element) { element.remove_attribute(ORIGIN); });
    std::ostringstream text;
    out.save(text, "", pugi::format_raw);
    return text.str();
}

std::string Document::whole() const {
    const std::vector<pugi::xml_node> everything(root().begin(), root().end());
    return extract(everything, viewBox_);
}

} // namespace Export
