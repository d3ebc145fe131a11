#pragma once

#include "Engine/UI/Text.h"
#include "Tests/Support/GameTest.h"

// The ways into the menu, a hint and the memo pad.
class OverlayTest : public GameTest {
protected:
    // Waits out the advert notice that one opening in five brings.
    void openMenu() {
        tap("ItemListLayer/menu");
        waitUntilGone("FrameLayer");
    }
    void dismiss(const std::string& layer) {
        tap(layer + "/close");
        waitUntilGone(layer);
    }
    // Says yes to the offer on screen. The memo's holds the modal lock, so there is no settling first.
    void watchVideoFor(std::string_view reward) {
        press("FrameLayer/Yes");
        waitUntil([&] { return findNode(reward); });
        settle();
    }
    void swipeForMemo() {
        drag({630, 560}, {430, 560});
        wait(0.6);
    }

    void waitUntilGone(std::string_view path) {
        waitUntil([&] { return !findNode(path); });
        settle();
    }
    std::string textOf(std::string_view path) const { return node<Engine::Text>(path).getText(); }
};
