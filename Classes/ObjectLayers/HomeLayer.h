#pragma once

#include "ObjectLayers/Animations.h"
#include "ObjectLayers/ObjectLayer.h"

// The room itself, seen one wall at a time. It lies at the bottom of the view stack. Each wall's hotspots
// and rules are in that wall's folder.
class HomeLayer : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "HomeLayer.csb";

    static Ref<HomeLayer> create() { return Engine::create<HomeLayer>(); }
    bool init();

    void loadLayer() override;

private:
    // Wiring, once.
    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();

    // Each wall's part of loadLayer().
    void loadFrontObjects();
    void loadRightObjects();
    void loadBackObjects();
    void loadLeftObjects();

    // The whale sings in front of the exit.
    void whaleAction();

    NamedNodes frontWall, rightWall, backWall, leftWall;
};
