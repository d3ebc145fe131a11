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

    // Oldest first.
    std::vector<Segments> strokes() const {
        std::vector<Segments> all;
        for (const auto& child : node("MemoLayer/back").getChildren())
            if (const auto* stroke = dynamic_cast<Engine::DrawNode*>(child.get()))
                all.push_back(stroke->getSegments());
        return all;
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
        EXPECT_EQ(strokes().size(), 1u);
        EXPECT_EQ(note().getText(), "5241");
    });
    resume();
    swipeForMemo();
    EXPECT_TRUE(strokes().empty());
    EXPECT_EQ(note().getText(), "");
}

TEST_F(MemoPad, DrawsErasesAndUndoesOneStrokeAtATime) {
    startWithPadOpen();
    scribble();
    useTool("white");
    EXPECT_EQ(node("MemoLayer/obj/image").getPosition(), node("MemoLayer/obj/white").getPosition());
    tapAt({250, 600});

    ASSERT_EQ(strokes().size(), 2u);
    const Segments line = strokes()[0], dot = strokes()[1];
    ASSERT_EQ(line.size(), 9u);
    EXPECT_EQ(line.back().to, (Vec2{400, 700}));
    EXPECT_EQ(line.back().radius, 3);
    EXPECT_EQ(line.back().color, Engine::BLACK);
    ASSERT_EQ(dot.size(), 1u);
    EXPECT_EQ(dot[0].radius, 15);
    EXPECT_EQ(dot[0].color, Engine::WHITE);

    for (const size_t left : {1, 0, 0, 0}) {
        useTool("back");
        EXPECT_EQ(strokes().size(), left);
    }
    scribble();
    useTool("back");
    EXPECT_TRUE(strokes().empty());
}

TEST_F(MemoPad, ClearsTheDrawingAndTheNoteButKeepsTheTool) {
    startWithPadOpen();
    useTool("white");
    scribble();
    scribble();
    write("old");
    useTool("trash");
    EXPECT_TRUE(strokes().empty());
    EXPECT_EQ(note().getText(), "");
    EXPECT_FALSE(canReach("MemoLayer/obj/trash"));

    wait(1);
    EXPECT_TRUE(canReach("MemoLayer/obj/trash"));
    write("new");
    EXPECT_EQ(note().getText(), "new");
    scribble();
    EXPECT_EQ(strokes().at(0).at(0).color, Engine::WHITE);
}

TEST_F(MemoPad, ATouchWhileTypingEndsTheTypingAndDrawsNothing) {
    startWithPadOpen();
    useTool("label");
    EXPECT_TRUE(isShown("MemoLayer/close"));
    scribble();
    EXPECT_FALSE(Engine::EditBox::active());
    EXPECT_FALSE(isShown("MemoLayer/close"));
    EXPECT_TRUE(strokes().empty());

    wait(0.2);
    scribble();
    EXPECT_EQ(strokes().size(), 1u);
}

TEST_F(MemoPad, TakesAThousandCharactersOfAnyScriptAndShrinksThemToFit) {
    startWithPadOpen("ko");
    std::string thousand;
    for (int i = 0; i < 250; ++i)
        thousand += "画あ메a";
    write(thousand + "too much");
    EXPECT_EQ(note().getText(), thousand);
    EXPECT_TRUE(Engine::Font::covers(thousand));
    EXPECT_NEAR(note().getTextSize().height * note().getScaleY(), 936, 0.01);
    EXPECT_NEAR(note().getWorldBox().top(), 1016, 0.01);

    useTool("trash");
    write("short");
    EXPECT_EQ(note().getScaleY(), 1);
}

} // namespace
