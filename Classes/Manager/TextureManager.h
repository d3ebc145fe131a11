#pragma once

#include "Common/Singleton.h"
#include "Engine/Scene/Node.h"

// A bench for timing the loading of forty numbered pictures. Play makes no use of it.
class TextureManager : public Engine::Node, public Singleton<TextureManager> {
public:
    TextureManager();

    // Wall-clock seconds.
    static double getSec();
    void loadResource(const std::string& file);
    void didLoadResource();
    void drawSprite();
    void removeResourceCache();

private:
    int loadCount = 0;
};
