/*
 * Builds the room as one strip four walls wide, wires every wall's hotspots and then draws their
 * state. loadLayer() redraws the walls without wiring them again.
 */
#include "ObjectLayers/HomeLayer.h"

bool HomeLayer::init() {
    initWithRect({0, 0, 4 * ROOM.width, ROOM.height});
    // The order of these names fixes the indexes below: points[0] is the front wall and points[3]
    // the left.
    loadPoints(LAYER_NAME, {ObjectName::FRONT, ObjectName::RIGHT, ObjectName::BACK, ObjectName::LEFT});
    frontWall = NamedNodes(points[0]);
    rightWall = NamedNodes(points[1]);
    backWall = NamedNodes(points[2]);
    leftWall = NamedNodes(points[3]);

    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
    for (const NamedNodes* withBalloons : {&frontWall, &rightWall, &leftWall})
        floatDecorations(withBalloons->panel(), ObjectName::OBJ, 15, 80);

    loadLayer();
    return true;
}

void HomeLayer::loadLayer() {
    loadFrontObjects();
    loadRightObjects();
    loadBackObjects();
    loadLeftObjects();
}
