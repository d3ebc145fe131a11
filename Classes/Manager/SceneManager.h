#pragma once

#include "Common/Singleton.h"
#include "Engine/Scene/Scene.h"
#include "Scene/Scene.h"

class GameScene;
namespace Engine {
struct PhysicsContact;
}

// Builds the content scenes, each inside an engine scene with a physics world, and switches between them.
class SceneManager : public Singleton<SceneManager> {
public:
    enum class SceneType { TITLE, GAME, CLEAR, CREDIT, SPLASH };

    static constexpr float FADE_SECONDS = 2;

    // The content scene built last, though the one before it may still be fading out. While a scene is being
    // built this is still the one before. Null before the first and after the last.
    static inline Brisel::Scene* currentScene = nullptr;

    // Null unless the current scene is the game scene, as it no longer is for a game scene that is fading
    // out.
    static GameScene* getGameScene();
    // Both act on the current scene, and so end with it.
    static void addOverlay(Ref<Node> overlay, int zOrder = 0);
    static void after(float seconds, Callback callback);

    // Builds a scene and makes it the current one, without running it. Null for an undefined type.
    Ref<Engine::Scene> scene(SceneType type);
    void sceneWithFade(SceneType type, float seconds = FADE_SECONDS, Color through = Engine::WHITE);
    void sceneWithFade(SceneType type, Color through) { sceneWithFade(type, FADE_SECONDS, through); }
    SceneType getSceneType() const { return sceneType; }
    // A content scene calls this as it is destroyed.
    void forget(const Brisel::Scene* scene);

    void setGravity(Vec2 gravity, float speed);
    // Contacts go to the mini-game on top of the view stack, if there is one. The bodies always collide.
    bool onContactBegin(Engine::PhysicsContact& contact);
    void onContactPostSolve(Engine::PhysicsContact& contact);

private:
    Engine::Scene* physicsScene = nullptr;
    SceneType sceneType = SceneType::TITLE;
};
