#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Texture.h"

namespace Engine {

// A node with a picture, anchored at its centre.
class Sprite : public Node {
public:
    explicit Sprite(std::string_view picture = {});

    // Takes the picture's size, unless the box is fixed. The empty name changes nothing.
    void loadPicture(std::string_view name);
    const std::string& getPictureName() const { return pictureName_; }
    // A fixed box keeps its size, and pictures are fitted into it.
    void setFixedBox(bool fixed) { fixedBox_ = fixed; }
    // Stretches the picture with the box.
    void setSize(Size size) override;

    // A layout's art, which need not match the box: a picture, or else a plain fill.
    struct Art {
        Ref<Texture> texture;
        Color fill = TRANSPARENT;
        Rect place;
    };
    const Art& getArt() const { return art_; }
    void setArt(Art art) { art_ = std::move(art); }
    // A new sprite that looks like this one, without its children.
    Ref<Sprite> copyPicture() const;

    void draw(Canvas& canvas) override;

protected:
    void drawArt(Canvas& canvas, Color tint) const;

private:
    Art art_;
    std::string pictureName_;
    bool fixedBox_ = false;
};

} // namespace Engine
