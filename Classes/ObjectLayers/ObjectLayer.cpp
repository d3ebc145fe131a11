/*
 * Provides what the close-up views share: opening and closing, sliding between the points of one
 * view, and wiring widgets to items, animals and further views. A view is given its rectangle
 * first, then its points, and only then can it be shown, as show() and open() act on the current
 * point. Progress lives in shared conditions and items, so steps here change those and leave
 * loadLayer() to redraw. Timed steps pair an animation with a touch block, so that taps do not cut
 * into it.
 */
#include "ObjectLayers/ObjectLayer.h"

#include "Constants/MessageConstants.h"
#include "Layer/FrameLayer.h"
#include "Layer/ItemListLayer.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Native/AdManager.h"
#include "Scene/GameScene.h"

#include <algorithm>

namespace {

constexpr float PICK_UP_SECONDS = 0.2f;

// What happens only once the player has looked away, each after its item has been used.
constexpr std::pair<ItemType, ConditionType> UNWATCHED_STEPS[]{
    {ItemType::MAGURO, ConditionType::MAGURO_SERVED},
    {ItemType::BOND, ConditionType::FISH_CAUGHT},
    {ItemType::MAGURO_2, ConditionType::BONUS_MAGURO_SERVED},
};

// Touch goes off before the fade starts, so a second tap cannot run `then` twice.
void fadeAway(Widget* widget, Callback then) {
    widget->setTouchEnabled(false);
    widget->runAction(sequence(fadeOut(PICK_UP_SECONDS), std::move(then)));
}

void sayBarIsFull() {
    namespace Message = MessageConstants::FrameLayer;
    FrameLayer::warn(localized(Message::ITEM_MAX, Message::EN_ITEM_MAX));
}

} // namespace

Ref<ObjectLayer> ObjectLayer::create(Rect rect) {
    auto view = make<ObjectLayer>();
    view->initWithRect(rect);
    return view;
}

Ref<ObjectLayer> ObjectLayer::createDummyObjectLayer(const std::string& fileName) {
    const auto picture = make<Widget>(fileName);
    picture->setTouchEnabled(true);
    picture->setAnchor({0, 0});
    picture->setScale(1.25f);

    auto view = create(ROOM);
    view->addChild(picture);
    view->points.push_back(picture);
    view->show();
    return view;
}

Ref<ObjectLayer> ObjectLayer::createDummyObjectLayer(const std::string& fileName, const Node* from) {
    auto view = createDummyObjectLayer(fileName);
    view->open(from->getPosition());
    return view;
}

void ObjectLayer::initWithRect(Rect rect) {
    setPosition(rect.origin());
    setSize(rect.size());

    // The flag stays up for the whole opening and is lowered by the callback below, which also
    // brings the ad panel back.
    GameManager::isTouch = true;
    touchBlock(duration);
    AdManager::getInstance().hideAllPanelView();
    after(duration, [] {
        GameManager::isTouch = false;
        AdManager::getInstance().showPanelView();
    });
}

void ObjectLayer::loadPoints(const char* layoutFile, std::initializer_list<Name> names) {
    const auto layout = loadLayout(layoutFile);
    addChild(layout);
    for (Name name : names)
        points.emplace_back(layout->child<Widget>(name));
    // Has to follow the loop, because front() needs a point to return. From here on, names are
    // looked up inside that point.
    NamedNodes::operator=(NamedNodes(front()));
}

void ObjectLayer::show() {
    points[currentPoint]->setOpacity(0);
    points[currentPoint]->runAction(fadeIn(duration));
    if (Node* veil = front()->findChild(ObjectName::SPRITE))
        veil->setOpacity(178);
}

void ObjectLayer::open(Vec2 from) {
    touchBlock(duration);
    Widget* point = points[currentPoint];
    point->setPlacedByCorner(false);
    point->setAnchor({0.5f, 0.5f});
    // Grows from a hundredth of its size at `from` to full size at the room's centre, while the
    // fade begun by show() is still running.
    point->setScale(0.01f);
    point->setPosition(from);
    point->runAction(spawn(scaleTo(duration, 1), moveTo(duration, ROOM.centre())));
}

void ObjectLayer::close(Callback done) {
    GameManager::isTouch = true;
    counter = -1000; // a lock's watcher can no longer accept its entry
    touchBlock(duration);
    runAction(fadeOut(duration));
    // A view made by create(rect) alone has no points, and front() must not be asked for one.
    if (!points.empty()) {
        // Particles do not fade with their parent.
        for (int number = 1; number <= 3; ++number)
            if (auto* emitter = front()->findChild<ParticleSystem>(numbered(number)))
                emitter->setVisible(false);
        points[currentPoint]->runAction(fadeOut(duration));
    }
    after(duration, [done = std::move(done)] {
        GameManager::isTouch = false;
        done();
    });
}

void ObjectLayer::switchThePoint(Direction direction) {
    // Comes before the count is checked, so a view with a single point completes these steps too.
    completeUnwatchedSteps();
    const int count = static_cast<int>(points.size());
    if (count < 2)
        return;
    touchBlock(duration);

    const int step = direction == Direction::RIGHT ? 1 : -1;
    Widget* leaving = points[currentPoint];
    // Adding count keeps the remainder from going negative. With three points, going left from 0
    // gives (0 - 1 + 3) % 3 = 2.
    currentPoint = (currentPoint + step + count) % count;
    Widget* coming = points[currentPoint];

    coming->setVisible(true);
    // The newcomer starts one room's width away on the side of the step, and both points then move
    // by the same distance the other way, so it ends at 0.
    coming->setPositionX(step * ROOM.width);
    const Action slide = moveBy(duration, {-step * ROOM.width, 0});
    coming->runAction(slide);
    leaving->runAction(sequence(slide, [this] {
        for (const auto& point : points)
            point->setVisible(&point == &points[currentPoint]);
    }));
}

void ObjectLayer::completeUnwatchedSteps() {
    for (const auto& [item, step] : UNWATCHED_STEPS) {
        // A step needs its item used and happens once. The reload after it lets the view redraw
        // before the next step is looked at.
        if (isComplate(step) || !isUse(item))
            continue;
        complate(step);
        loadLayer();
    }
}

void ObjectLayer::onUse(Widget* target, std::vector<ItemType> items, Callback callback) {
    setWidgetEvent(target, [items = std::move(items), callback = std::move(callback)] {
        // The selection is read at the tap. Any other item, or none, does nothing, and the
        // callback itself must use the item up if it is to be spent.
        if (std::ranges::count(items, selectedItem()) > 0)
            callback();
    });
}

void ObjectLayer::showNextLayer(Ref<ObjectLayer> view) {
    if (auto* scene = SceneManager::getGameScene())
        scene->addObjectLayer(std::move(view));
}

void ObjectLayer::leave() {
    if (auto* scene = SceneManager::getGameScene())
        scene->removeObjectLayer();
}

void ObjectLayer::setItemEvent(ItemType item, Widget* pickUp, ItemType needed, Callback beforeAdding) {
    pickUp->setVisible(!isGet(item));
    // Captured by copy, since the tap comes long after this call has returned.
    setWidgetEvent(pickUp, [=] {
        if (needed != ItemType::NONE && !isSelected(needed))
            return;
        touchBlock(PICK_UP_SECONDS);
        const ItemListLayer* bar = ItemManager::getInstance().getItemListLayer();
        // The bar is checked before the fade, so a refused item stays in place and can be tapped
        // again. A pick-up that needs another item skips this check.
        if (needed == ItemType::NONE && bar && !bar->hasRoomFor(item)) {
            sayBarIsFull();
            return;
        }
        fadeAway(pickUp, [=] {
            if (beforeAdding)
                beforeAdding();
            giveItem(item);
        });
    });
}

void ObjectLayer::setBonusGameItem(LocationType location, Widget* animal, Callback alongside) {
    animal->setVisible(isHiding(location));
    setWidgetEvent(animal, [=] {
        // Runs before the catch because it may stop the animal's actions, as Mammoth's does, and
        // the fade that leads to findAnimal() is one of them.
        if (alongside)
            alongside();
        catchAnimal(location, animal);
    });
}

void ObjectLayer::catchAnimal(LocationType location, Widget* animal, Callback counted) {
    touchBlock(PICK_UP_SECONDS);
    fadeAway(animal, [=] {
        findAnimal(location);
        if (counted)
            counted();
        // Last, as the sequence running this callback is itself among the actions that it stops.
        animal->stopAllActions();
    });
}

void ObjectLayer::putSelectedItem(Name picture) {
    useUp(selectedItem());
    ignoreInput(1);
    playSound(Sound::GREATE);
    animate(picture, fadeIn(1));
}

void ObjectLayer::handBack(ItemType item, float wait) {
    // The wait belongs to SceneManager and the callback holds only the item, so neither refers to
    // a view that may be gone by then.
    SceneManager::after(wait, [item] {
        ItemManager::getInstance().loadTexture();
        ItemManager::getInstance().showItemViewLayer(item);
        playSound(Sound::ITEM_GET);
    });
}

void ObjectLayer::openOnce(bool ready, ConditionType opened, Callback opening, float wait) {
    if (!ready || isComplate(opened))
        return;
    // Completed before the wait and not after it, so that a loadLayer() in the meantime does not
    // start the opening again.
    complate(opened);
    after(wait, std::move(opening));
}

// Fades in the pictures numbered from 1 one after another, two seconds apart, each drawn over the
// one before. The numbers must have no gap, as the search stops at the first one missing.
void ObjectLayer::runActions(float wait, bool fadeOutAtEnd) {
    constexpr int MAX_PICTURES = 10, BELOW_FIRST_Z = 99;
    std::vector<Ref<Node>> pictures;
    for (int number = 1; number <= MAX_PICTURES; ++number) {
        Node* picture = front()->findChild(numbered(ObjectName::ACTION_, number));
        if (!picture)
            break;
        picture->setLocalZ(BELOW_FIRST_Z + number);
        picture->setVisible(true);
        picture->setOpacity(0);
        picture->runAction(sequence(delay(wait + 2 * (number - 1)), fadeIn(1)));
        pictures.emplace_back(picture);
    }

    // With three pictures and no wait, they start at 0, 2 and 4 seconds and the last is full at 5.
    // The total is 7, so the closing fade runs from 6 to 7, when input returns.
    const float total = 2 * pictures.size() + 2 * wait + 1;
    ignoreInput(total);
    after(total - 1, [pictures, fadeOutAtEnd] {
        for (const auto& picture : pictures)
            picture->runAction(fadeTo(1, fadeOutAtEnd ? 0 : 255));
    });
}
