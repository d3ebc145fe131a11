/*
 * Runs the exporter on SVG sources written into the test's directory. One test compares a loaded
 * layout with a stored picture, one counts what repeated runs export after small changes, and one
 * feeds in single faults and expects each to be reported with its place.
 */
#include "Engine/Backend/ImageFile.h"
#include "Engine/Backend/Screenshot.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Folders.h"

using namespace Engine;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;
using Exporter = EngineTest;

TEST_F(Exporter, AViewCutUpAndLoadedDrawsAsItsSvgDoesWhole) {
    const std::string sample = sourceFolder() + "Tests/Tools/Sample/";
    writeFile("source/res/FishingCorner.svg", Files::read(sample + "FishingCorner.svg").value());
    writeFile("source/props/props.svg", Files::read(sample + "props.svg").value());
    ASSERT_THAT(exportSources(), IsEmpty());
    const auto root = loadLayout("FishingCorner.csb");
    root->setPositionY(400);
    scene->addChild(root);
    EXPECT_EQ(root->child("front")->child("obj")->getBoundingBox(), (Rect{168, 40, 208, 92}));

    const Image expected = ImageFile::decode(sample + "FishingCorner.png"), drawn = takeScreenshot();
    ASSERT_EQ(expected.pixels.size(), 640 * 736);
    // The largest difference in any one colour channel of any pixel, alpha left out: (200, 10, 10)
    // against (195, 10, 12) gives 5 and passes.
    int worst = 0;
    for (size_t at = 0; at < expected.pixels.size(); ++at)
        for (const auto channel : {&Color::r, &Color::g, &Color::b})
            worst = std::max(worst, std::abs(expected.pixels[at].*channel - drawn.pixels[at].*channel));
    EXPECT_LE(worst, 6);
}

TEST_F(Exporter, ExportsOnlyWhatAChangeTouchesAndRemovesWhatIsGone) {
    const auto drawProps = [&](const std::string& radius) {
        writeFile("source/props/p.svg",
                  "<svg><defs><circle id='a' r='5'/><circle id='b' r='" + radius + "'/></defs></svg>");
    };
    drawProps("5");
    writeFile("source/res/A.svg", "<svg viewBox='0 0 9 9'><use href='#a'/></svg>");
    writeFile("source/res/b.jpg.svg", "<svg viewBox='0 0 9 7'><use href='#b'/></svg>");
    exportSources();
    EXPECT_EQ(exported, 2);
    EXPECT_EQ(ImageFile::readSize(dataDir() + "b.jpg"), (Size{9, 7}));
    // Only circle b changes, though both circles stand in the same file. A.svg uses a alone, so
    // the next run may export b.jpg.svg and nothing else.
    drawProps("6");
    exportSources();
    EXPECT_EQ(exported, 1);
    // With a source gone there is nothing to export, but what was made from it has to go too.
    Files::remove(dataDir() + "source/res/A.svg");
    exportSources();
    EXPECT_EQ(exported, 0);
    EXPECT_FALSE(Files::exists(dataDir() + "A.csb"));
}

TEST_F(Exporter, StopsAtAFaultWithItsFileAndLine) {
    for (const std::string fault :
         {"<use href='#walrus'/>", "<rect fill='url(#paint)'/>", "<g data-node='a' data-tuoch='true'/>",
          "<g data-node='a' data-touch='yes'/>", "<g data-node='a' data-box='1 2 3'/>",
          "<g data-box='1 2 3 4'/>", "<g data-node='a' data-kind='knob'/>", "<g id='twin'/><g id='twin'/>",
          "<g x=1/>"}) {
        writeFile("source/res/View.svg", "<svg viewBox='0 0 9 9'>\n\n" + fault + "</svg>");
        EXPECT_THAT(exportSources(), ElementsAre(HasSubstr("View.svg:3: "))) << fault;
    }
}
