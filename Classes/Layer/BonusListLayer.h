#pragma once

#include "Constants/Ids.h"
#include "Layer/BaseLayer.h"

// The header's count of the hidden animals ("gingers") found so far. It shows during the hunt only.
class BonusListLayer : public BaseLayer {
public:
    using LocationType = ::LocationType;
    static constexpr int maxGingerCount = 8;

    static Ref<BonusListLayer> create() { return make<BonusListLayer>(); }
    BonusListLayer();

    static int getGingerCount();
    // Records a find, saves, and shows the animal zoomed.
    void addGinger(LocationType location);
    // Once all the animals are found, leads on to the clear scene.
    static void endHuntIfComplete();

private:
    void showCount();

    Sprite* label = nullptr;
};
