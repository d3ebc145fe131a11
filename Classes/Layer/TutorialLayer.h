#pragma once

#include "Layer/BaseLayer.h"

// The six pages that explain the controls on the first visit to the room.
class TutorialLayer : public BaseLayer {
public:
    static constexpr auto EN_SINGLE_TOUCH_ICON = "tutorial_1-1.png";
    static constexpr auto EN_LONG_TOUCH_ICON = "tutorial_2-1.png";
    static constexpr auto EN_DOUBLE_TOUCH_ICON = "tutorial_3-1.png";
    static constexpr auto EN_HINT_ICON = "tutorial_4-1.png";
    static constexpr auto EN_MUSIC_ICON = "tutorial_5-1.png";
    static constexpr auto EN_MEMO_ICON = "tutorial_6-1.png";

    static Ref<TutorialLayer> create() { return make<TutorialLayer>(); }
    TutorialLayer();

private:
    // Swaps the layout's Japanese pages for the English ones.
    void localize();
    void turnPage();
    void showNextPage();

    std::vector<Widget*> pages;
    size_t pageIndex = 0;
    Widget* touchButton;
};
