#include "ObjectLayers/LockLayer.h"

#include "Manager/GameManager.h"

namespace {

// How long a right entry must be left alone.
constexpr float SETTLING_SECONDS = 0.5f;

} // namespace

void LockLayer::setupButtons(size_t count) {
    for (int number = 1; number <= static_cast<int>(count); ++number) {
        Widget* each = widget(numbered(number));
        each->setTag(number);
        setupButton(each);
    }
    scheduleUpdate();
}

void LockLayer::setupButton(Widget* key) {
    const int index = indexOf(key);
    if (index >= std::ssize(keys))
        keys.resize(index + 1);
    keys[index] = key;
    drawButton(key, index);
    setWidgetEvent(key, [this, index] {
        if (isComplate(conditionId))
            return;
        counter = 0;
        press(index);
        drawButtons();
        playSound(keySound());
    });
}

void LockLayer::drawButtons() {
    for (int index = 0; index < std::ssize(keys); ++index)
        drawButton(keys[index], index);
}

void LockLayer::update(float seconds) {
    counter += seconds;
    const bool solved = isCorrect() && !isComplate(conditionId) && isArmed();
    const bool waiting = solved && counter <= SETTLING_SECONDS;
    // The player cannot walk away from a right entry.
    GameManager::getInstance().setGameSceneTouchEnabled(!waiting);
    if (!solved || waiting)
        return;
    ignoreInput(1);
    unscheduleUpdate();
    accept();
}

void LockLayer::close() {
    complate(conditionId);
    blockTouches(2);
    playSound(Sound::CORRECT);
    after(1, leave);
}

// A lock can be taken away while its right entry is waiting, and would leave the back button dead.
void LockLayer::onExit() {
    GameManager::getInstance().setGameSceneTouchEnabled(true);
}
