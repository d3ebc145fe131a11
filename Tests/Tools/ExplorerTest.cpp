/*
 * Lets the explorer loose on a started game and checks which views it opened, and that the view on
 * top and the saved tables are afterwards as they were.
 */
#include "Tools/Playtest/Explorer.h"

#include "Tests/Support/GameTest.h"

#include <fstream>

using testing::AllOf, testing::HasSubstr, testing::Not;

using ExplorerTest = GameTest;

TEST_F(ExplorerTest, OpensWhatCanBeOpenedAndLeavesTheGameAlone) {
    start({.complete = {ConditionType::REFRIGERATOR_BOTTOM_SOLVED}});
    const std::string items = readFile("Item.csv"), conditions = readFile("Condition.csv");

    // Names are written in angle brackets, so that one cannot be found inside a longer one.
    Explorer{.onOpened = [&](const std::string&) {
        std::ofstream(dataDir() + "opened", std::ios::app) << '<' << topView() << '>';
    }}.explore(*this);

    EXPECT_THAT(readFile("opened"), AllOf(HasSubstr("<FireplaceInput>"), HasSubstr("<ArtRope>"),
                                          HasSubstr("<RefrigeratorEggs>"), Not(HasSubstr("<DoorInput>"))));
    EXPECT_EQ(topView(), "HomeLayer");
    EXPECT_EQ(readFile("Item.csv"), items);
    EXPECT_EQ(readFile("Condition.csv"), conditions);
}
