/*
 * Turns a JSON layout into a tree of nodes. loadLayout() finds, reads and parses the file, and
 * build() then calls itself for each child. For each node it picks a class by kind, sets what all
 * nodes share, adds what only a Sprite or a Widget has, and attaches the children last. Keys read
 * with at() are required and throw when absent, while those read with value() have defaults.
 */
#include "Engine/Layout/Layout.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Storage/Files.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Slider.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Json = nlohmann::json;
// The root is depth 0, so 65 levels pass; a deeper file makes build() throw instead of using up
// the stack.
constexpr int DEEPEST = 64;

template <class Pair>
Pair pairOf(const Json& json) {
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

Color colorOf(const Json& json) {
    return {json.at(0), json.at(1), json.at(2), json.at(3)};
}

Ref<Text> makeText(const Json& json) {
    const std::string anchor = json.at("align");
    // Any anchor other than "middle" and "end" means left.
    const Align align = anchor == "middle" ? Align::Centre : anchor == "end" ? Align::Right : Align::Left;
    const auto area = pairOf<Size>(json.at("size"));
    const auto text = make<Text>(json.at("text").get<std::string>(),
                                 TextStyle{"", json.at("fontSize"), json.at("bold"), align, area.width});
    text->setTextColor(colorOf(json.at("textColor")));
    text->setTopAligned(json.at("top"));
    // Counts on Align running Left 0, Centre 1, Right 2, which gives a horizontal anchor of 0, 0.5
    // or 1. build() replaces this anchor when the size is positive.
    text->setAnchor({static_cast<int>(align) / 2.f, 0.5f});
    if (json.contains("outline"))
        text->setOutline(std::ceil(json["outline"].get<float>()), colorOf(json.at("outlineColor")));
    return text;
}

Ref<Node> makeOfKind(const Json& json) {
    const std::string kind = json.at("kind");
    if (kind == "image" || kind == "panel")
        return make<Widget>();
    if (kind == "node" || kind == "sprite")
        return make<Sprite>();
    if (kind == "button")
        return make<Button>();
    if (kind == "text")
        return makeText(json);
    if (kind == "slider")
        return make<Slider>();
    if (kind == "bar")
        return make<LoadingBar>();
    if (kind == "list")
        return make<ListView>();
    if (kind == "particles")
        return make<ParticleSystem>(json.at("file").get<std::string>());
    throw std::runtime_error("unknown kind " + kind);
}

void dress(Sprite& sprite, const Json& json, const std::string& folder) {
    if (const auto art = json.find("art"); art != json.end()) {
        const auto [x, y] = pairOf<Vec2>(art->at("origin"));
        const auto [width, height] = pairOf<Size>(art->at("size"));
        // Starts with neither texture nor visible fill; the file supplies one of them, and "fill"
        // wins if both are there.
        Sprite::Art made{nullptr, TRANSPARENT, {x, y, width, height}};
        if (art->contains("fill"))
            made.fill = colorOf(art->at("fill"));
        else
            made.texture = TextureCache::load(folder + art->at("cutout").get<std::string>());
        sprite.setArt(made);
    }
    // The box stays fixed while the picture loads, whatever the file says; "fit" applies only
    // afterwards.
    sprite.setFixedBox(true);
    sprite.loadPicture(json.value("picture", ""));
    sprite.setFixedBox(json.value("fit", false));
}

Ref<Node> build(const Json& json, const std::string& folder, int depth) {
    if (depth > DEEPEST)
        throw std::runtime_error("nested too deeply");
    const Ref<Node> node = makeOfKind(json);
    node->setName(json.at("name").get<std::string>());
    node->setTag(json.value("tag", -1));
    node->setPosition(pairOf<Vec2>(json.at("position")));
    // The pivot is divided by the size, so an empty side must not get here; such a node keeps its
    // own size and anchor. A pivot of {50, 20} in a size of {200, 80} gives the anchor {0.25,
    // 0.25}.
    if (const auto size = pairOf<Size>(json.at("size")); size.width > 0 && size.height > 0) {
        const auto pivot = pairOf<Vec2>(json.at("pivot"));
        node->setSize(size);
        node->setAnchor({pivot.x / size.width, pivot.y / size.height});
    }
    node->setRotation(json.value("rotation", 0.f));
    if (json.contains("scale")) {
        node->setScaleX(json["scale"].at(0));
        node->setScaleY(json["scale"].at(1));
    }
    node->setVisible(!json.value("hidden", false));
    node->setOpacity(json.value("opacity", 255));
    node->setCascadeOpacity(json.value("cascade", true));
    node->setClipsChildren(json.value("clip", false));
    if (json.contains("color"))
        node->setColor(colorOf(json["color"]));
    // Goes by class and not by kind, so any kind whose class derives from Sprite gets its art
    // here.
    if (auto* sprite = dynamic_cast<Sprite*>(node.get()))
        dress(*sprite, json, folder);
    if (auto* widget = dynamic_cast<Widget*>(node.get()))
        widget->setTouchEnabled(json.value("touch", false));
    if (json.contains("children"))
        for (const auto& child : json["children"])
            node->addChild(build(child, folder, depth + 1));
    return node;
}

} // namespace

Ref<Node> loadLayout(std::string_view name) {
    const std::string path = Files::find(name);
    const auto text = Files::read(path);
    if (!text)
        throw ResourceError("The layout " + std::string(name) + " is missing");
    // Broken JSON, an absent key, a wrong type, an unknown kind and too deep nesting all arrive as
    // std::exception, so callers have only ResourceError to handle.
    try {
        // The folder keeps its slash, as "a/b.csb" gives "a/". With no slash, rfind() returns
        // npos, adding one wraps to 0, and the folder is empty.
        const Ref<Node> root = build(Json::parse(*text), path.substr(0, path.rfind('/') + 1), 0);
        root->setName(name);
        return root;
    } catch (const std::exception& error) {
        throw ResourceError("The layout " + std::string(name) + " is damaged: " + error.what());
    }
}

} // namespace Engine
