#include "ObjectLayers/HomeLayer.h"

void HomeLayer::setupRightObjects() {}

void HomeLayer::loadRightObjects() {}
