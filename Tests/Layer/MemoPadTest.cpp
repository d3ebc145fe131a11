/*
 * Plays the memo pad as a player would, with drags, taps and typing, and judges it by the stroke
 * segments, the note's text and the pixels on screen. The pad first has to be unlocked through the
 * swipe and the video offer, which the fixture goes through before a test picks its tools. What a
 * restart keeps is tested by playing in a process of its own and then resuming in this one.
 */
#include "Engine/Backend/Screenshot.h"
#include "Layer/MemoLayer.h"
#include "Manager/DataManager.h"
#include "Tests/Layer/OverlayTest.h"

using Segments = std::vector<Engine::DrawNode::Segment>;

namespace {

class MemoPad : public OverlayTest {
protected:
    void startWithPadOpen(const std::string& language = "en") {
        start({}, language);
        swipeForMemo();
        watchVideoFor("MemoLayer");
    }
    void useTool(const std::string& name) { tap("MemoLayer/obj/" + name); }
    void scribble() { drag({100, 500}, {400, 700}); }
    void write(std::string_view text) {
        useTool("label");
        type(text);
        wait(0.2);
    }

    const Segments& segments() const {
        // The strokes are in the last child of the back node; the cast to a reference throws if
        // that child is no DrawNode.
        return dynamic_cast<Engine::DrawNode&>(*node("MemoLayer/back").getChildren().back()).getSegments();
    }
    // The brightness of the screen at a point.
    int shadeAt(int x, int y) {
        const Engine::Image screen = Engine::takeScreenshot();
        // Rows are stored from the top while y counts from the bottom: on a screen 1000 high, y =
        // 600 is row 399. Green alone stands for the brightness.
        return screen.pixels.at((screen.height - 1 - y) * screen.width + x).g;
    }
    Text& note() const { return node<Text>("MemoLayer/label"); }
};

TEST_F(MemoPad, KeepsItsPageWhileClosedAndOnlyItsUnlockingAfterARestart) {
    inOwnProcess([&] {
        startWithPadOpen();
        scribble();
        write("5241");
        EXPECT_FALSE(canReach("ItemListLayer/menu"));

        useTool("close");
        tap("GameScene/footer/right");
        EXPECT_EQ(state().wall, RIGHT);
        swipeForMemo();
        EXPECT_EQ(node("MemoLayer").getPosition(), Vec2{});
        EXPECT_FALSE(segments().empty());
        EXPECT_EQ(note().getText(), "5241");
    });
    resume();
    // No offer is accepted here, so the pad can only open because its unlocking was saved.
    swipeForMemo();
    EXPECT_TRUE(segments().empty());
    EXPECT_EQ(note().getText(), "");
}

TEST_F(MemoPad, DrawsErasesAndUndoesOneStrokeAtATime) {
    startWithPadOpen();
    scribble();
    EXPECT_LT(shadeAt(250, 600), 50);
    // The stroke passes through (250, 600) at a slope of 2/3, so a point 6 higher is about 5 from
    // its middle line and must still be white.
    EXPECT_EQ(shadeAt(250, 606), 255);

    useTool("white");
    EXPECT_EQ(node("MemoLayer/obj/image").getPosition(), node("MemoLayer/obj/white").getPosition());
    // The dab is 12 above the stroke's middle, within the eraser's radius of 15, and some 66 away
    // from (310, 640), which stays dark.
    tapAt({250, 612});
    EXPECT_EQ(shadeAt(250, 600), 255);
    EXPECT_LT(shadeAt(310, 640), 50);

    useTool("back");
    EXPECT_LT(shadeAt(250, 600), 50);
    // One undo takes back the stroke and two find nothing left. They must leave no debt: the next
    // stroke still appears and goes with a single undo.
    for (int undo = 0; undo < 3; ++undo)
        useTool("back");
    EXPECT_TRUE(segments().empty());
    scribble();
    useTool("back");
    EXPECT_TRUE(segments().empty());
}

TEST_F(MemoPad, ClearsTheDrawingAndTheNoteButKeepsTheTool) {
    startWithPadOpen();
    useTool("white");
    scribble();
    scribble();
    write("old");
    useTool("trash");
    EXPECT_TRUE(segments().empty());
    EXPECT_EQ(note().getText(), "");
    EXPECT_FALSE(canReach("MemoLayer/obj/trash"));

    wait(1);
    EXPECT_TRUE(canReach("MemoLayer/obj/trash"));
    write("new");
    EXPECT_EQ(note().getText(), "new");
    scribble();
    // A radius of 15 is the eraser's, so neither the clearing nor the typing changed the tool.
    EXPECT_EQ(segments().at(0).radius, 15);
}

TEST_F(MemoPad, ATouchWhileTypingEndsTheTypingAndDrawsNothing) {
    startWithPadOpen();
    useTool("label");
    // This is not the close tool under obj that useTool() taps; it shows while the typing lasts.
    EXPECT_TRUE(isShown("MemoLayer/close"));
    scribble();
    EXPECT_FALSE(Engine::EditBox::active());
    EXPECT_FALSE(isShown("MemoLayer/close"));
    EXPECT_TRUE(segments().empty());

    wait(0.2);
    scribble();
    EXPECT_FALSE(segments().empty());
}

TEST_F(MemoPad, TakesAThousandCharactersOfAnyScriptAndShrinksThemToFit) {
    startWithPadOpen("ko");
    std::string thousand;
    // Four characters a round make 1000 characters but 2500 bytes, so the limit has to count
    // characters. The eight of "too much" are dropped.
    for (int i = 0; i < 250; ++i)
        thousand += "画あ메a";
    write(thousand + "too much");
    EXPECT_EQ(note().getText(), thousand);
    EXPECT_TRUE(Engine::Font::covers(thousand));
    // The scaled text is 936 high with its top at 1016, so it ends at 80. A short note afterwards
    // must return to full size.
    EXPECT_NEAR(note().getTextSize().height * note().getScaleY(), 936, 0.01);
    EXPECT_NEAR(note().getWorldBox().top(), 1016, 0.01);

    useTool("trash");
    write("short");
    EXPECT_EQ(note().getScaleY(), 1);
}

} // namespace
