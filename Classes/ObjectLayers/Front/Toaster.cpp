/*
 * A tap on the toaster puts in the selected bread or, with no bread selected, toasts the slice
 * that shows as fresh. loadLayer() sets that slice's opacity from holdsFreshBread(), and the tap
 * handler reads it back before calling toast().
 */
#include "ObjectLayers/Front/Toaster.h"

#include "Manager/GameManager.h"
#include "ObjectLayers/Front/FrontWall.h"
#include "ObjectLayers/Front/ToasterBread.h"

namespace {

constexpr float TOASTING_SECONDS = 2;

bool holdsFreshBread() {
    if (isUse(ItemType::BREAD) && !isComplate(ConditionType::BREAD_TOASTED))
        return true;
    // The hunt's bread is also used up by feeding it to the fishing bear.
    return isUse(ItemType::BREAD_2) && !isComplate(ConditionType::BONUS_BREAD_TOASTED) &&
           !isGet(ItemType::BONUS_BEER_FISHING);
}

} // namespace

void Toaster::setupObjects() {
    opens<ToasterBread>(ObjectName::OBJ);
    setItemEvent(ItemType::BREAD_3, widget(ObjectName::BREAD));
    onTap(ObjectName::TOUCH, [this] {
        if (isSelected(ItemType::BREAD, ItemType::BREAD_2))
            addBread();
        else if (isOpaque(ObjectName::TOAST))
            toast();
    });
}

// "toast" is the fresh bread, "obj" the marked toast and "bread" the hunt's.
void Toaster::loadLayer() {
    opaqueIf(ObjectName::TOAST, holdsFreshBread());
    showIf(ObjectName::OBJ, FrontWall::isToastMarked());
    showIf(ObjectName::BREAD, FrontWall::isToastWaiting());
}

void Toaster::addBread() {
    putSelectedItem(ObjectName::TOAST);
}

void Toaster::toast() {
    // Input stays off until the callback below turns it on again, so the two calls must stay
    // paired.
    GameManager::getInstance().beginIgnoringInteractionEvents();
    complate(ConditionType::BREAD_TOASTED);
    playSound(Sound::DIAL, 0.5f);
    playSoundAfter(0.2f, Sound::DIAL, 0.5f);
    playSoundAfter(TOASTING_SECONDS, Sound::RANGE);
    animate(ObjectName::LEVER, fadeIn(0.5f));
    after(TOASTING_SECONDS, [this] {
        // The hunt's own condition is set only now, so holdsFreshBread() can go on counting
        // BREAD_2 as fresh until the two seconds are up.
        GameManager::getInstance().endIgnoringInteractionEvents();
        if (isBonusStage())
            complate(ConditionType::BONUS_BREAD_TOASTED);
        // loadLayer() does not touch the lever, so it is put back here.
        opaqueIf(ObjectName::LEVER, false);
        loadLayer();
    });
}
