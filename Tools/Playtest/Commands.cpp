/*
 * Turns one line of text into one action on the running game, and the outcome into one line of
 * JSON. runCommand() wraps perform(), which reads the command's name, then takes its arguments
 * from the same stream as it needs them. Queries return their own fields through the describe()
 * overloads; actions return an empty object. Failures travel as exceptions up to runCommand(),
 * which makes an answer of them.
 */
#include "Engine/UI/EditBox.h"
#include "Engine/UI/Text.h"
#include "Tools/Playtest/Walkthrough.h"

#include <nlohmann/json.hpp>

#include <sstream>

using namespace Engine;
using Json = nlohmann::ordered_json;

namespace {

Json describe(const Node& node) {
    // A cast gives null where the node is of another type, so every node answers with the same
    // keys: touch is then false, text and picture are empty. The whole subtree is included, by
    // recursion.
    const auto* widget = dynamic_cast<const Widget*>(&node);
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const auto* text = dynamic_cast<const Text*>(&node);
    const auto* editBox = dynamic_cast<const EditBox*>(&node);
    const Rect box = node.getWorldBox();
    Json children = Json::array();
    for (const auto& child : node.getChildren())
        children.push_back(describe(*child));
    return {{"name", node.getName()},
            {"tag", node.getTag()},
            {"visible", node.isVisible()},
            {"opacity", node.getOpacity()},
            {"touch", widget && widget->isTouchEnabled()},
            {"rotation", node.getRotation()},
            {"box", {box.x, box.y, box.width, box.height}},
            {"text", text      ? text->getText()
                     : editBox ? editBox->getText()
                               : ""},
            {"picture", sprite ? sprite->getPictureName() : ""},
            {"children", children}};
}

Json describe(const Playtest::State& state) {
    return {{"scene", state.scene}, {"views", state.views},       {"wall", state.wall},
            {"items", state.items}, {"selected", state.selected}, {"blocked", state.blocked}};
}

Json describe(const Playtest::Calls& calls) {
    Json host = Json::array();
    for (const auto& call : calls.host) {
        Json arguments = Json::array();
        for (const auto& argument : call.arguments)
            std::visit(
                [&]<class T>(const T& value) {
                    // A monostate has no JSON form and is left out, so the array holds just the
                    // arguments that carry a value.
                    if constexpr (!std::is_same_v<T, std::monostate>)
                        arguments.push_back(value);
                },
                argument);
        host.push_back({{"method", call.method}, {"arguments", arguments}});
    }
    return {{"host", host}, {"sounds", calls.sounds}};
}

Json perform(Player& game, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    const auto number = [&] {
        float value = 0;
        if (!(words >> value))
            throw Playtest::Error(command + " needs a number");
        return value;
    };
    // The braces matter: they evaluate from left to right, so x is read before y. As arguments in
    // parentheses the two reads could happen in either order.
    const auto point = [&] { return Vec2{number(), number()}; };
    const auto rest = [&] {
        std::string text;
        // Takes all that is left, so names may contain spaces. With nothing left it gives an empty
        // string.
        std::getline(words >> std::ws, text);
        return text;
    };

    if (command == "find") {
        const Vec2 found = game.find(rest());
        return {{"x", found.x}, {"y", found.y}};
    }
    if (command == "node")
        return {{"node", describe(game.node(rest()))}};
    if (command == "state")
        return describe(game.state());
    if (command == "calls")
        return describe(game.takeCalls());
    if (command == "finish") {
        Walkthrough(game).playToTheEnd();
        return {{"finished", true}};
    }

    // From here on the commands only act. "tap" takes coordinates, while "press" looks up a node
    // and taps the point found for it.
    if (command == "wait")
        game.wait(number());
    else if (command == "tap")
        game.tapAt(point());
    else if (command == "press")
        game.tapAt(game.find(rest()));
    else if (command == "down")
        game.down(point());
    else if (command == "move")
        game.move(point());
    else if (command == "up")
        game.up(point());
    else if (command == "type")
        game.type(rest());
    else if (command == "shot")
        game.shot(rest());
    else if (command == "background")
        game.background();
    else if (command == "foreground")
        game.foreground();
    else if (const std::string what = rest(); command == "video" && (what == "ready" || what == "none"))
        game.setVideoReady(what == "ready");
    else
        throw Playtest::Error("unknown command: " + line);
    return Json::object();
}

} // namespace

std::string runCommand(Player& game, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        // The fields join "ok" at the top level. ordered_json keeps insertion order, so "ok" stays
        // first.
        answer.update(perform(game, line));
    } catch (const std::runtime_error& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // No indent keeps the answer on a single line, as line breaks within strings are escaped.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
