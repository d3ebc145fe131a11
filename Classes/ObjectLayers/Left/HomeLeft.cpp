#include "ObjectLayers/HomeLayer.h"

void HomeLayer::setupLeftObjects() {}

void HomeLayer::loadLeftObjects() {}
