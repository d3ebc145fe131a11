/*
 * Starts a game in the hub and turns right four times, which must pass the walls in order and end
 * at the front.
 */
#include "Tests/Support/GameTest.h"

using Opening = GameTest;

TEST_F(Opening, LeadsFromTheTitleIntoTheRoomAndRoundItsWalls) {
    start();
    EXPECT_EQ(topView(), "HomeLayer");
    for (const int wall : {RIGHT, BACK, LEFT, FRONT}) {
        tap("GameScene/footer/right");
        EXPECT_EQ(state().wall, wall);
    }
}
