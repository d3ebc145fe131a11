#pragma once

#include "Common/Language.h"
#include "Constants/Ids.h"
#include "Engine/Physics/Physics.h"
#include "Layer/BaseLayer.h"
#include "Layer/NamedNodes.h"

#include <array>

// What the phone's two games share: a title, three pages of tutorial, play that cannot be lost, and an
// ending that completes the game's condition and closes its host.
class MiniGame : public BaseLayer, protected NamedNodes {
public:
    virtual bool onContactBegin(Engine::PhysicsContact& contact) = 0;
    virtual void onContactPostSolve(Engine::PhysicsContact&) {}

    // Hooks for a game with a score, a runner or a scrolling field. Neither game has any.
    void stopGame() {}
    void runPlayer() {}
    void collision() {}
    void moveField(float) {}
    void setScore(int) {}
    int getScore() const { return 0; }

protected:
    static constexpr int PAGE_COUNT = 3;

    // Where the two games differ. Times are in seconds.
    struct Script {
        const char* layout;
        const char* music;
        ConditionType condition;
        const char* englishTitle;
        std::array<const char*, PAGE_COUNT> englishPages;
        float firstPageDelay; // from startAnimation()
        float curtainLock;    // from the last page until input returns
        float setupDelay;     // from the last page until play
        float applauseDelay;  // from the win
    };

    explicit MiniGame(const Script& own);
    template <class Game>
    static Ref<Game> build() {
        Ref<Game> game = make<Game>();
        if (!isJapanese())
            static_cast<MiniGame&>(*game).localize();
        return game;
    }

    virtual void localize();
    // The start button has been pressed, and the title is fading. Must lead to startAnimation().
    virtual void start() = 0;
    // Brings up the tutorial.
    void startAnimation();
    // Draws the curtain, behind which play begins.
    virtual void finishTutorial();
    // Begins play.
    virtual void setup() = 0;
    // The game has been won.
    virtual void clearAnimation();
    bool isInPlay() const { return running && !cleared; }

    // Gives a node its body, in the game's shape for it.
    void setupObejct(Node* piece, uint32_t category, uint32_t collisionMask, uint32_t contactMask);
    virtual Ref<Engine::PhysicsBody> makeBody(Size size, uint32_t category) const = 0;
    // Springy enough to win back at each bounce what friction takes.
    static constexpr Engine::PhysicsMaterial MATERIAL{.density = 10, .restitution = 1.2f, .friction = 10};

    // The knock and the stars of a hit.
    void showParticle(Vec2 position);

    bool running = false;

private:
    void setupButtons();
    // Turns the page, once it has fully appeared.
    void tutorial();
    void close();

    Script script;
    std::vector<Node*> pages;
    int page = 0;
    bool cleared = false;
};
