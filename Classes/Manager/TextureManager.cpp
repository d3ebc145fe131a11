/*
 * Times how long a fixed set of sprites takes to make and logs the result, with helpers to preload
 * a picture and to drop the set from the cache. The constructor checks that the picture list has
 * its column, but the timed pictures are named by number and do not come from that list.
 */
#include "Manager/TextureManager.h"

#include "Common/Check.h"
#include "Common/CsvData.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Storage/Files.h"

#include <algorithm>

#include <chrono>

namespace {

constexpr int PICTURE_COUNT = 40;
constexpr auto LIST = "FileName.csv", COLUMN = "fileName";

// Callers count from 0, so the set runs from 0.png to 39.png.
std::string pictureName(int number) {
    return std::to_string(number) + ".png";
}

} // namespace

TextureManager::TextureManager() {
    // The list is only read: pictures are loaded when they are first drawn.
    const auto list = CsvData::create(LIST);
    // The table's own check would not say which file it is.
    if (std::ranges::find(list->getKeys(), COLUMN) == list->getKeys().end()) {
        // Looked up only once the column was not found, to tell an absent file from one without
        // that column.
        const bool missing = Engine::Files::find(LIST).empty();
        reportFailedCheck(std::string(LIST) + (missing ? " is missing" : " has no column fileName"),
                          "Manager/TextureManager", __func__);
        return;
    }
    list->getValues(COLUMN);
}

double TextureManager::getSec() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void TextureManager::loadResource(const std::string& file) {
    Engine::TextureCache::preload(file, [this](Engine::Texture*) { didLoadResource(); });
}

void TextureManager::didLoadResource() {
    Engine::Log::debug("%d", ++loadCount);
}

void TextureManager::drawSprite() {
    Engine::Log::debug("START drawSprite --------");
    const double start = getSec();
    // Each call adds another forty children, and the clock stops before the next frame is drawn.
    for (int number = 0; number < PICTURE_COUNT; ++number)
        addChild(Engine::make<Engine::Sprite>(pictureName(number)));
    Engine::Log::debug(" END  drawSprite -------- %f", getSec() - start);
}

void TextureManager::removeResourceCache() {
    // Only cache entries go; sprites that drawSprite has added stay children of this node.
    for (int number = 0; number < PICTURE_COUNT; ++number)
        Engine::TextureCache::drop(pictureName(number));
}
