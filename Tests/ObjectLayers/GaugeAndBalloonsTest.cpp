/*
 * Visits the gauges and balloon windows around the room and checks the numbers they give the
 * player. Both helpers travel with go and then read nodes by path, so the wall and hotspots passed
 * in decide which place is tested. The balloon counts are compared with the constant in
 * TvLeftBottomInput, which ties the pictures to the lock's answer.
 */
#include "ObjectLayers/Right/TvLeftBottomInput.h"
#include "Tests/Support/GameTest.h"

namespace {

class GaugeAndBalloons : public GameTest {
protected:
    float needleAt(Wall wall, std::initializer_list<std::string_view> hotspots) {
        go(wall, hotspots);
        return node("Meter/obj").getRotation();
    }

    // Watches two rises, in which each balloon must stay whole in the window and clear of the others.
    int countBalloons(Wall wall, std::initializer_list<std::string_view> hotspots) {
        go(wall, hotspots);
        std::vector<const Node*> balloons;
        // Numbers run from 1 and the search stops at the first one missing, so a gap would cut the
        // count short. With no balloon at all, at(0) below throws.
        while (const Node* balloon = findNode(topView() + "/" + numbered(balloons.size() + 1)))
            balloons.push_back(balloon);
        const float startY = balloons.at(0)->getPosition().y;

        constexpr Rect PANE{36, 272, 568, 628};
        for (int second = 0; second < 22; ++second, wait(1))
            for (const Node* balloon : balloons) {
                const Rect box = balloon->getWorldBox();
                EXPECT_TRUE(PANE.contains(box.origin()) && PANE.contains({box.right(), box.top()}))
                    << topView();
                // A box must contain its own centre and no other balloon's. Edges may overlap a
                // little, as long as each balloon can still be counted.
                for (const Node* other : balloons)
                    EXPECT_EQ(box.contains(other->getWorldBox().centre()), other == balloon) << topView();
                // The rise is checked at second 5, so balloons that stand still fail. After all 22
                // s the first must be back at its start, which fits two rises of 11 s.
                if (second == 5) {
                    EXPECT_GT(balloons[0]->getPosition().y, startY + 90);
                }
            }
        EXPECT_NEAR(balloons[0]->getPosition().y, startY, 1);
        return balloons.size();
    }
};

TEST_F(GaugeAndBalloons, EachPlaceHasItsOwnReading) {
    start();
    // These readings are exact in binary floating point, so EXPECT_EQ needs no tolerance.
    EXPECT_EQ(needleAt(RIGHT, {"right", "obj"}), 16.5f);
    EXPECT_EQ(needleAt(FRONT, {"right", "obj"}), 233.5f);
    EXPECT_EQ(needleAt(BACK, {"center", "fire", "obj"}), 305.5f);
    EXPECT_EQ(needleAt(LEFT, {"door", "right"}), 305.5f);
    EXPECT_EQ(needleAt(LEFT, {"right", "obj"}), 305.5f);
}

TEST_F(GaugeAndBalloons, CountingTheBalloonsGivesTheCabinetsAnswer) {
    start();
    // Braced lists are evaluated from left to right, so the visits run in this order, which must
    // also be the order of the answer's digits.
    const std::array counts{
        countBalloons(FRONT, {"left", "window"}), countBalloons(FRONT, {"right", "flag", "obj"}),
        countBalloons(RIGHT, {"right", "window", "window"}), countBalloons(LEFT, {"right", "window", "obj"})};
    EXPECT_EQ(counts, TvLeftBottomInput::CORRECT_PASSWORDS);
}

} // namespace
