#include "ObjectLayers/HomeLayer.h"

void HomeLayer::setupBackObjects() {}

void HomeLayer::loadBackObjects() {}
