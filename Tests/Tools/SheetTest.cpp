/*
 * Takes the tour through the game, notes the layouts visible at each sight, and compares them with
 * a fixed list of names and the SVG files of the four walls.
 */
#include "Tests/Support/Folders.h"
#include "Tests/Support/GameTest.h"
#include "Tools/Sheet/Tour.h"

#include <fstream>

namespace {

void listLayouts(const Engine::Node& node, std::ostream& list) {
    if (node.getName().ends_with(".csb") && node.isVisibleInTree())
        list << '<' << node.getName() << '>';
    for (const auto& child : node.getChildren())
        listLayouts(*child, list);
}

} // namespace

using SheetTest = GameTest;

TEST_F(SheetTest, TheTourShowsEveryLayoutOfTheRoomAndEveryOverlay) {
    // Cutting the final slash turns "/a/b/" into "/a/b.seen", a neighbour of the data directory.
    launch();
    // Outside the saves, of which each detour takes a copy.
    const std::string file = dataDir().substr(0, dataDir().size() - 1) + ".seen";
    tour(*this, [&](const Sight& sight) {
        // Appending keeps the names of earlier sights. No newline is ever written, so one
        // getline() reads them all back.
        std::ofstream list(file, std::ios::app);
        listLayouts(*sight.node, list);
    });
    std::string seen;
    std::getline(std::ifstream(file), seen);
    std::filesystem::remove(file);

    std::vector<std::string> missed{"TitleScene",     "LineAt",        "TutorialLayer",  "MenuLayer",
                                    "SettingLayer",   "HintViewLayer", "MemoLayer",      "ItemViewLayer",
                                    "ClearScene",     "HomeLayer",     "Meter",          "PassCodeDisplay",
                                    "PineappleStore", "StoreInput",    "FirstGameLayer", "SecondGameLayer"};
    // "Lamp.svg" has the stem "Lamp" and is expected, while "Lamp.jpg.svg" has the stem "Lamp.jpg"
    // and is passed over.
    for (const char* wall : {"View1", "View2", "View3", "View4"})
        for (const auto& svg : filesUnder(sourceFolder() + "Resources/res/ObjectLayers/" + wall))
            if (!svg.stem().has_extension()) // not a part or a single picture
                missed.push_back(svg.stem());
    // Without this, folders that turned up empty would let the test pass with little checked.
    ASSERT_GT(missed.size(), 90u);
    std::erase_if(missed,
                  [&](const std::string& name) { return seen.find('<' + name + ".csb>") != seen.npos; });
    EXPECT_THAT(missed, testing::IsEmpty());
}
