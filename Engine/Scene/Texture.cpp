/*
 * Finds pictures by path, so that nodes asking for the same one share a texture. The map of those
 * in use holds plain pointers, which a texture enters when it is made and removes when it dies, so
 * being listed there keeps nothing alive. The preloaded map holds counted references, and so does.
 */
#include "Engine/Scene/Texture.h"

#include "Engine/Backend/ImageFile.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Storage/Files.h"

#include <map>

namespace Engine::TextureCache {
namespace {

struct Cache {
    std::map<std::string, Texture*> inUse; // by path
    std::map<std::string, Ref<Texture>> preloaded;
};

Cache& cache() {
    static Cache* const instance = new Cache; // never destroyed: a static may hold a picture
    return *instance;
}

class CachedTexture : public Texture {
public:
    CachedTexture(const std::string& path, Size size)
        : Texture(size, [path](const StripSink& sink) { ImageFile::decode(path, sink); }), path_(path) {
        cache().inUse[path_] = this;
    }
    ~CachedTexture() override { cache().inUse.erase(path_); }

private:
    std::string path_;
};

} // namespace

Ref<Texture> load(std::string_view name) {
    const std::string path = Files::find(name, "picture");
    if (path.empty())
        return nullptr;
    if (const auto known = cache().inUse.find(path); known != cache().inUse.end())
        return known->second;
    // Just the size is read here; the pixels wait for decode().
    if (const auto size = ImageFile::readSize(path))
        return make<CachedTexture>(path, *size);
    ImageFile::reportDamaged(path, ImageFile::NOT_A_PICTURE);
    return nullptr;
}

void preload(std::string_view name, std::function<void(Texture*)> done) {
    // The name is copied, since the caller's view may be gone by the next frame. The entry is kept
    // under the name as given, not the path, so drop() needs the same name.
    Director::get().clock().after(0, [name = std::string(name), done = std::move(done)] {
        const Ref<Texture> texture = cache().preloaded[name] = load(name);
        done(texture);
    });
}

void drop(std::string_view name) {
    cache().preloaded.erase(std::string(name));
}

size_t count() {
    return cache().inUse.size();
}

} // namespace Engine::TextureCache
