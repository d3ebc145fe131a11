/*
 * Keeps a sprite's art, a texture or a plain fill with its own rectangle, in step with the node's
 * box. Loading a picture lays the art over the box, resizing scales the art with it, and drawing
 * prefers the texture to the fill.
 */
#include "Engine/Scene/Sprite.h"

#include "Engine/Scene/Canvas.h"

namespace Engine {

Sprite::Sprite(std::string_view picture) {
    setAnchor({0.5f, 0.5f});
    loadPicture(picture);
}

void Sprite::loadPicture(std::string_view name) {
    const Ref<Texture> texture = name.empty() ? Ref<Texture>() : TextureCache::load(name);
    if (!texture)
        return;
    pictureName_ = name;
    if (!fixedBox_)
        Node::setSize(texture->size());
    art_ = {.texture = texture, .place = getLocalBox()};
}

void Sprite::setSize(Size size) {
    if (!getLocalBox().empty()) {
        // From 100x50 to 200x50 the factors are 2 and 1, so art at x 10 and 30 wide goes to x 20
        // and is 60 wide. The check above keeps an empty box out of the division.
        const Transform stretch{{size.width / getSize().width, 0}, {0, size.height / getSize().height}, {}};
        art_.place = stretch.apply(art_.place);
    }
    Node::setSize(size);
}

Ref<Sprite> Sprite::copyPicture() const {
    const auto copy = make<Sprite>();
    copy->setSize(getSize());
    copy->setAnchor(getAnchor());
    copy->setColor(getColor());
    copy->art_ = art_;
    copy->pictureName_ = pictureName_;
    return copy;
}

void Sprite::draw(Canvas& canvas) {
    drawArt(canvas, getColor());
}

void Sprite::drawArt(Canvas& canvas, Color tint) const {
    if (art_.texture)
        canvas.drawTexture(*art_.texture, art_.place, tint);
    else if (art_.fill.a > 0)
        canvas.fillRect(art_.place, art_.fill * tint);
}

} // namespace Engine
