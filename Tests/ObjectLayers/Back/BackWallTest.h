#pragma once

#include "Tests/Support/GameTest.h"

class BackWallTest : public GameTest {
protected:
    using enum ConditionType;
    using enum ItemType;

    // A child of the top view, or of the back wall if that is the hub.
    std::string here(std::string_view child) const {
        return topView() + (state().views.size() == 1 ? "/back/" : "/front/") + std::string(child);
    }

    // Which of these children can be seen.
    std::vector<std::string> shown(std::vector<std::string> children) const {
        std::erase_if(children, [this](const std::string& child) { return !isShown(here(child)); });
        return children;
    }

    // Long enough for a right entry to be accepted, and for what it locked to open.
    void awaitOpening() {
        wait(3);
        settle();
    }
};
