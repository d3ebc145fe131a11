#include "ObjectLayers/Back/Black.h"

#include "ObjectLayers/Back/BlackInput.h"

namespace {

constexpr float CLANG_VOLUME = 0.4f;

} // namespace

void Black::setupObjects() {
    opens<BlackInput>(ObjectName::INPUT);
    onTap(ObjectName::OPEN, [this] { isTransparent(ObjectName::OPEN) ? open() : close(); });
    setItemEvent(ItemType::GOLF_CLUB, widget(ObjectName::ITEM));
    hide(ObjectName::ITEM);
}

void Black::loadLayer() {
    const bool solved = isComplate(ConditionType::BLACK_SOLVED);
    showIf(ObjectName::OPEN, solved);
    showIf(ObjectName::INPUT, !solved);
    const auto& wedges = solved ? BlackInput::CORRECT_SCALE_X : BlackInput::currentScaleX;
    for (int index = 0; index < std::ssize(wedges); ++index)
        node(numbered(index + 1))->setScaleY(wedges[index]);
    openOnce(solved, ConditionType::BLACK_OPEN, [this] { open(); });
}

void Black::open() {
    playSound(Sound::LOCKER, CLANG_VOLUME);
    opaqueIf(ObjectName::OPEN, true);
    showIf(ObjectName::ITEM, !isGet(ItemType::GOLF_CLUB));
}

void Black::close() {
    playSound(Sound::LOCKER, CLANG_VOLUME);
    opaqueIf(ObjectName::OPEN, false);
    hide(ObjectName::ITEM);
}
