#pragma once

#include "ObjectLayers/RoomView.h"

#include <array>

// The sink under its window. A board, held by four screws, covers the handles.
class FaucetView : public RoomView<FaucetView> {
public:
    static constexpr auto LAYER_NAME = "FaucetView.csb";
    static constexpr int SCREW_COUNT = 4;
    // True while a screw is in. Only the last one's removal is saved, as the spanner being used.
    static inline UntilNewGame currentScrewFlgs{std::array{true, true, true, true}};

    static bool isScrewIn(int index) { return currentScrewFlgs[index] && !isUse(ItemType::SPANNER); }

    void loadLayer() override;

private:
    void setupObjects() override;
    void setupScrew(Widget* screw);
    bool isOpen() const;
    void open();
};
