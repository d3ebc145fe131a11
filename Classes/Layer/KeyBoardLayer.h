#pragma once

#include "Layer/BaseLayer.h"

// A keypad that slides up from the bottom of the screen and collects a code of six digits. No lock in the
// room uses it.
class KeyBoardLayer : public BaseLayer {
public:
    static constexpr auto LAYER_NAME = "KeyBoardLayer.csb";
    static constexpr std::string_view PASSCODE = "271828";

    static Ref<KeyBoardLayer> create() { return make<KeyBoardLayer>(); }
    KeyBoardLayer();

    void show();
    // A full entry that is wrong is cleared a second later; any other is kept.
    void close();
    bool isShown() const { return shown; }
    const std::string& getEntry() const { return entry; }

private:
    void setupButton(Widget* button);
    void press(const Widget* button);

    Node* keypad;
    std::string entry;
    bool shown = false;
};
