#include "ObjectLayers/HomeLayer.h"

void HomeLayer::setupFrontObjects() {}

void HomeLayer::loadFrontObjects() {}
