#pragma once

// The host's advert panels, by the index that it knows them by. Each belongs to one screen.
enum class AdPanel {
    NONE = -1,
    MENU = 0,
    REFRIGERATOR_TOP = 1,
    REFRIGERATOR = 2,
    REFRIGERATOR_VIEW = 3,
    RED_DRAWER = 4,
    INPUT_VIEW = 5,
};
