/*
 * Collects a code on a keypad that slides in and out. Touches go from setupButton to press, which
 * adds the button's node name to the entry, so each digit's name must be one character for the
 * length limit and the back key to work. OK does the same as the close button, and the entry is
 * compared with PASSCODE only on closing.
 */
#include "Layer/KeyBoardLayer.h"

#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/Shorthand.h"

namespace {

constexpr float SLIDE_SECONDS = 0.2f;
constexpr size_t MAX_LENGTH = KeyBoardLayer::PASSCODE.size();

// The keypad hangs from the middle of its top edge.
Action slideTo(float y) {
    return moveTo(SLIDE_SECONDS, {Constants::Screen::WIDTH / 2, y});
}

} // namespace

KeyBoardLayer::KeyBoardLayer() : BaseLayer(Engine::TRANSPARENT, WithoutTouchListener{}) {
    const auto root = loadLayout(LAYER_NAME);
    addChild(root);
    setWidgetEvent(root->child<Widget>(ObjectName::CLOSE), [this] { close(); });

    keypad = root->child(ObjectName::KEY);
    setupButton(keypad->child<Widget>(ObjectName::BACK));
    setupButton(keypad->child<Widget>(ObjectName::OK));
    for (int digit = 0; digit <= 9; ++digit)
        setupButton(keypad->child<Widget>(digit));
}

void KeyBoardLayer::setupButton(Widget* button) {
    button->setTouchHandler([this, button, shade = button->child(ObjectName::BLACK)](TouchPhase phase) {
        if (phase == TouchPhase::Began) {
            playSound(Sound::VANITY_BTN, 0.5f);
            shade->runAction(fadeTo(0.1f, 51));
        } else if (phase != TouchPhase::Moved) {
            // Stopped first, or a fade still running would darken the button again.
            shade->stopAllActions();
            shade->setOpacity(0);
        }
        // A cancelled touch only clears the shade and types nothing.
        if (phase == TouchPhase::Ended)
            press(button);
    });
}

void KeyBoardLayer::press(const Widget* button) {
    const std::string& name = button->getName();
    if (name == ObjectName::OK) {
        close();
    } else if (name == ObjectName::BACK) {
        if (!entry.empty())
            entry.pop_back();
    } else if (entry.size() < MAX_LENGTH) {
        // Further digits are ignored once the entry is full.
        entry += name;
    }
}

void KeyBoardLayer::show() {
    ignoreInput(SLIDE_SECONDS);
    // Stops a slide-out under way, whose last step would hide the keypad again.
    keypad->stopAllActions();
    // The top edge goes to the keypad's own height, so its bottom rests on y 0. Closing brings the
    // top edge to 0, just out of sight.
    keypad->runAction(slideTo(keypad->getSize().height));
    shown = true;
    setVisible(true);
}

void KeyBoardLayer::close() {
    if (entry.size() == MAX_LENGTH && entry != PASSCODE)
        after(1, [this] { entry.clear(); });
    keypad->runAction(sequence(slideTo(0), [this] { setVisible(false); }));
    shown = false;
}
