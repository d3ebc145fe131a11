/*
 * Draws small scenes and reads back single pixels, sizes or error messages. Layouts come as pieces
 * of SVG whose y runs down from the top, while pixelAt counts y up from the bottom: a box at 1036
 * with a height of 100 covers the lowest hundred rows of a screen 1136 high. The two-coloured flag
 * tells by one pixel which way up it lies.
 */
#include "Engine/Backend/Screenshot.h"
#include "Tests/Support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre, testing::HasSubstr, testing::ThrowsMessage;
using Drawing = EngineTest;

namespace {

constexpr Color RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255};
// The top half is red and the bottom half blue.
const std::string FLAG =
    "<rect width='100' height='50' fill='#f00'/><rect y='50' width='100' height='50' fill='#00f'/>";

} // namespace

TEST_F(Drawing, OrdersByGlobalZThenLocalZThenAdding) {
    Node *red = add<ColorLayer>(scene, RED), *green = add<ColorLayer>(scene, GREEN);
    Node* blue = add<ColorLayer>(red, BLUE);
    // Equal in z, green was added last, so it covers red along with red's child.
    EXPECT_EQ(pixelAt(5, 5), GREEN);
    red->setLocalZ(1);
    EXPECT_EQ(pixelAt(5, 5), BLUE);
    blue->setLocalZ(-1);
    EXPECT_EQ(pixelAt(5, 5), RED);
    green->setGlobalZ(1);
    EXPECT_EQ(pixelAt(5, 5), GREEN);
    red->setGlobalZ(2);
    // With red itself invisible, blue alone could cover green, and it would if it took over red's
    // global z of 2.
    red->setOpacity(0);
    EXPECT_EQ(pixelAt(5, 5), GREEN) << "global z is not inherited";
    green->setVisible(false);
    EXPECT_EQ(pixelAt(5, 5), BLUE) << "a colour layer's opacity is its own";
}

TEST_F(Drawing, TurnsFlipsFadesTintsAndClipsALayoutsNodes) {
    Node* panel = addLayout("<g data-node='panel' data-kind='panel' data-box='0 1036 60 100'>"
                            "<g data-node='flag' transform='translate(0 1036)'>" +
                            FLAG + "</g></g>")
                      ->child("panel");
    Node* flag = panel->child("flag");
    EXPECT_EQ(pixelAt(20, 80), RED);
    flag->setScaleY(-1);
    EXPECT_EQ(pixelAt(20, 80), BLUE);
    flag->setScaleY(1);
    flag->setRotation(90);
    EXPECT_EQ(pixelAt(80, 20), RED) << "clockwise takes the top to the right";

    panel->setColor(BLACK);
    panel->setOpacity(128);
    // Half opacity reaches the flag, but the panel's black tint does not, or red would be 0 here.
    EXPECT_NEAR(pixelAt(80, 20).r, 128, 3);
    panel->setCascadeOpacity(false);
    EXPECT_EQ(pixelAt(80, 20), RED);
    panel->setClipsChildren(true);
    // At x 80 the flag hangs out past the panel's width of 60 and is cut; at x 20 it is still
    // drawn.
    EXPECT_EQ(pixelAt(80, 20), BLACK);
    EXPECT_EQ(pixelAt(20, 20), BLUE);
}

TEST_F(Drawing, FitsPicturesIntoFixedBoxesAndLetsGoOfUnusedOnes) {
    writeFile("source/res/flag.png.svg", "<svg viewBox='0 0 100 100'>" + FLAG + "</svg>");
    Node* root = addLayout("<g data-node='slot' data-box='0 1116 20 20' data-fit='true'/>"
                           "<g data-node='free' data-box='300 0 20 20'/>");
    for (const auto& child : root->getChildren()) {
        static_cast<Sprite&>(*child).loadPicture("flag.png");
        static_cast<Sprite&>(*child).loadPicture("");
    }
    // The fitted sprite keeps its box of 20, while the other takes the picture's own size.
    EXPECT_EQ(root->child("slot")->getSize(), (Size{20, 20}));
    EXPECT_EQ(root->child("free")->getSize(), (Size{100, 100}));
    EXPECT_EQ(pixelAt(10, 15), RED);
    // Both sprites share one texture, which goes with the last of them.
    EXPECT_EQ(TextureCache::count(), 1);
    root->removeFromParent();
    EXPECT_EQ(TextureCache::count(), 0);
}

TEST_F(Drawing, WrapsTextAndBorrowsMissingGlyphs) {
    const TextStyle korean{.font = "NanumBarunGothic.ttf", .size = 20};
    // A glyph that the font lacks and draws as a question mark would make both images equal.
    EXPECT_NE(Font::render("画", korean).pixels, Font::render("?", korean).pixels);
    EXPECT_TRUE(Font::covers("動画 동영상"));
    EXPECT_FALSE(Font::covers("\U0001F9A3"));

    const TextStyle narrow{.size = 20, .wrapWidth = 85};
    // Empty lines count as lines. At 20 a glyph, four of the five 雪 fit into 85, so they take two
    // lines. The last text is not valid UTF-8 and still has to be laid out.
    const std::pair<const char*, int> LINES[] = {{"", 1},           {"a\n\nb", 3},  {"snow snow snow", 3},
                                                 {"雪雪雪雪雪", 2}, {"WWWWWWW", 2}, {"\xe9\x9b\xff", 1}};
    for (const auto& [text, lines] : LINES) {
        EXPECT_EQ(Font::measure(text, narrow).height, lines * 26) << text;
        EXPECT_LE(Font::measure(text, narrow).width, 85) << text;
    }
    // Four glyphs would fill 80, leaving no room for the stop; one moves down with it, so the
    // wider line has 60.
    EXPECT_EQ(Font::measure("雪雪雪雪。", narrow).width, 60) << "a full stop never starts a line";
}

TEST_F(Drawing, DrawsEachSizeOfAFontAsItsOwn) {
    const std::string text = "Snow 雪 눈";
    const auto drawn = [&](float size, bool bold = false) {
        return Font::render(text, {.size = size, .bold = bold});
    };
    const Image small = drawn(20), boldSmall = drawn(20, true);
    EXPECT_NE(boldSmall.pixels, small.pixels);
    for (const float size : {21, 22, 23, 24, 25, 40}) {
        EXPECT_GT(drawn(size).width, small.width) << size;
        EXPECT_GT(Font::measure(text, {.size = size}).height, Font::measure(text, {.size = 20}).height)
            << size;
    }
    // Glyphs kept from the sizes between must not turn up in this drawing.
    EXPECT_EQ(drawn(20).pixels, small.pixels) << "drawn again after many other sizes";
    EXPECT_EQ(drawn(20, true).pixels, boldSmall.pixels);
}

TEST_F(Drawing, ParticlesThatRemoveThemselvesStayUsableThroughAReference) {
    writeFile("source/res/flag.png.svg", "<svg viewBox='0 0 100 100'>" + FLAG + "</svg>");
    writeFile("puff.plist", "<dict><key>picture</key><string>flag.png</string><key>burst</key><real>3</real>"
                            "<key>duration</key><real>0.1</real><key>speed</key><real>100</real></dict>");
    // The reference keeps the system alive after it has left the scene, so it can be restarted and
    // added again.
    const Ref<ParticleSystem> puff =
        addLayout("<g data-node='puff' data-kind='particles' data-file='puff.plist' data-pivot='50 1136'/>")
            ->child<ParticleSystem>("puff");
    puff->setRemoveWhenFinished(true);
    frames(31);
    EXPECT_EQ(puff->particleCount(), 3);
    // In 31 frames at speed 100 the particles rise some 51 units, so 54 lies just above their
    // centre, in the red half.
    EXPECT_EQ(pixelAt(50, 54), RED);
    frames(40);
    EXPECT_EQ(puff->getParent(), nullptr);
    puff->restart();
    scene->addChild(puff);
    frames(1);
    EXPECT_EQ(puff->particleCount(), 3);
}

TEST_F(Drawing, ReportsMissingAndDamagedResourcesByName) {
    Node* root = addLayout("<g data-node='front'>" + FLAG + "</g>");
    EXPECT_THAT([&] { root->child("front")->child("door"); },
                ThrowsMessage<ResourceError>(HasSubstr("Test.csb/front has no child \"door\"")));
    EXPECT_THAT([] { loadLayout("None.csb"); }, ThrowsMessage<ResourceError>(HasSubstr("None.csb")));
    for (const std::string& damaged : {readFile("Test.csb").substr(0, 90), std::string("{\"kind\":3}")}) {
        writeFile("Bad.csb", damaged);
        EXPECT_THAT([] { loadLayout("Bad.csb"); }, ThrowsMessage<ResourceError>(HasSubstr("Bad.csb")));
    }

    // The length is given because the text holds zero bytes, at the first of which it would
    // otherwise end.
    writeFile("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 24));
    writeFile("cut.qoi", readFile("Test.cutouts/0.qoi").substr(0, 40));
    writeFile("junk.jpg", "\xff\xd8\xff junk");
    writeFile("junk.plist", "<dict><key>");
    // Each is used over and over, as on every screen of the game, but named once.
    for (int use = 0; use < 3; ++use) {
        for (const char* picture : {"none.png", "junk.jpg", "cut.png", "cut.qoi"})
            add<Sprite>(scene, picture);
        for (const char* file : {"junk.plist", "none.plist"})
            add<ParticleSystem>(scene, file);
    }
    frames(2);
    takeScreenshot();
    // A picture loaded afresh, once the last user of its texture has gone.
    for (const Ref<Node>& child : std::vector(scene->getChildren()))
        child->removeFromParent();
    add<Sprite>(scene, "cut.png");
    takeScreenshot();
    // The cut pictures are added before the plists but reported after them, as their damage comes
    // out later than that of a junk file. Each name comes once, even for the cut.png loaded anew.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("none.png"), HasSubstr("junk.jpg"),
                                          HasSubstr("junk.plist"), HasSubstr("none.plist: it is missing"),
                                          HasSubstr("cut.png"), HasSubstr("cut.qoi")));
}
