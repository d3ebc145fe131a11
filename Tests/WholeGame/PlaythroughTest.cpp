/*
 * Plays from a first launch through both endings, once per language, and checks the order of the
 * screens passed, however many frames each one lasts.
 */
#include "Tests/Support/GameTest.h"
#include "Tools/Playtest/Walkthrough.h"

namespace {

class Playthrough : public GameTest, public testing::WithParamInterface<const char*> {};

} // namespace

TEST_P(Playthrough, TheHintsLeadFromAFirstLaunchThroughBothEndings) {
    launch(GetParam());
    std::vector<std::string> screens;
    // The tutorial is looked for first because it shows as a layer, not as a scene; GameScene is
    // therefore listed again once it has gone.
    onFrame = [&] {
        const std::string screen = findNode("TutorialLayer") ? "TutorialLayer" : state().scene;
        if (screens.empty() || screens.back() != screen)
            screens.push_back(screen);
    };
    Walkthrough(*this).playToTheEnd();
    EXPECT_THAT(screens,
                testing::ElementsAre("TitleScene", "GameScene", "TutorialLayer", "GameScene", "ClearScene",
                                     "TitleScene", "GameScene", "ClearScene", "TitleScene", "GameScene"));
}

INSTANTIATE_TEST_SUITE_P(, Playthrough, testing::Values("en", "ja"));
