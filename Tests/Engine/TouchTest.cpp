/*
 * Sends strokes through the director and compares which handlers heard them, as one string of
 * names. The layouts give their boxes with y running down from the top, while touches count y up
 * from the bottom, so in a scene 1136 high a touch at y 100 lies at 1036 in the layout.
 */
#include "Tests/Support/EngineTest.h"

using namespace Engine;

namespace {

class Touches : public EngineTest {
protected:
    // Notes a bare name for a completed touch and the name with " cancelled" for a cancelled one;
    // Began and Moved leave no trace. The widget comes back so that calls can be nested.
    Widget* hear(Widget* widget) {
        widget->setTouchHandler([=, this](TouchPhase phase) {
            if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
                heard += widget->getName() + (phase == TouchPhase::Ended ? "" : " cancelled");
        });
        return widget;
    }

    // Needs at least one point. The first is sent as Began and again as Moved, the last as Moved
    // and again as Ended. Emptying heard on return keeps one stroke's names out of the next.
    std::string stroke(std::initializer_list<Vec2> points) {
        director.touch(TouchPhase::Began, *points.begin());
        for (const Vec2 point : points)
            director.touch(TouchPhase::Moved, point);
        director.touch(TouchPhase::Ended, *(points.end() - 1));
        return std::exchange(heard, "");
    }

    std::string heard;
};

} // namespace

TEST_F(Touches, ReachTheFrontmostWidgetThatCanTakeThem) {
    Node* root =
        addLayout("<g data-node='panel' data-kind='panel' data-box='0 936 200 200' data-touch='true'>"
                  "<g data-node='key' data-box='150 986 100 100' data-touch='true'/></g>");
    Widget *panel = hear(root->child<Widget>("panel")), *key = hear(panel->child<Widget>("key"));
    // The key spans x 150 to 250 and the panel ends at 200, so 225 meets only the part of the key
    // that hangs out, which clipping takes away.
    const Vec2 inside{175, 100}, overhang{225, 100};
    EXPECT_EQ(stroke({inside}), "key");
    EXPECT_EQ(stroke({inside, {20, 20}}), "key cancelled");
    EXPECT_EQ(stroke({overhang}), "key");
    panel->setClipsChildren(true);
    EXPECT_EQ(stroke({overhang}), "");

    // Neither transparency nor mirroring keeps a widget from its touches; a width of zero does,
    // even at the middle of its box.
    key->setOpacity(0);
    key->setScaleX(-1);
    EXPECT_EQ(stroke({inside}), "key");
    panel->setGlobalZ(1);
    EXPECT_EQ(stroke({inside}), "panel");
    panel->setGlobalZ(0);
    key->setScaleX(0);
    EXPECT_EQ(stroke({{200, 100}}), "panel");
    key->setScaleX(1);
    root->setVisible(false);
    EXPECT_EQ(stroke({inside}), "");
}

TEST_F(Touches, GoToEveryClaimantUntilOneSwallowsEvenIfItRemovesItself) {
    // The node added last is asked first: a claims without swallowing, "-" declines, b claims and
    // swallows, and c hears nothing. Both that heard it remove themselves, so the second stroke
    // finds "-" and then c.
    for (const std::string name : {"c", "b", "-", "a"}) {
        Node* node = add<Node>(scene);
        const auto listener = make<TouchListener>();
        listener->swallows = name != "a";
        listener->onTouchBegan = [=](const Touch&) { return name != "-"; };
        listener->onTouchEnded = [=, this](const Touch&) {
            node->removeFromParent();
            heard += name;
        };
        node->addTouchListener(listener);
    }
    EXPECT_EQ(stroke({{1, 1}}), "ab");
    EXPECT_EQ(stroke({{1, 1}}), "c");
}

TEST_F(Touches, DraggingAListScrollsItAndCancelsTheRowsTap) {
    auto* list = addLayout("<g data-node='list' data-kind='list' data-box='0 936 200 200'>"
                           "<g data-node='1' data-box='0 936 200 150' data-touch='true'/>"
                           "<g data-node='2' data-box='0 1086 200 150' data-touch='true'/></g>")
                     ->child<ListView>("list");
    hear(list->child<Widget>("1"));
    hear(list->child<Widget>("2"));
    // A drift of 2 by 3 is still a tap. The next stroke travels 139 but scrolls 100, as rows 300
    // high in a view of 200 leave no more; y 100 then falls on row 2.
    EXPECT_EQ(stroke({{50, 100}, {52, 103}}), "1");
    EXPECT_EQ(stroke({{50, 60}, {50, 100}, {50, 199}}), "1 cancelled");
    EXPECT_EQ(list->getScroll(), 100);
    EXPECT_EQ(stroke({{50, 100}}), "2");
    director.scroll({50, 100}, -500);
    EXPECT_EQ(list->getScroll(), 0);
}

TEST_F(Touches, AnEditBoxCountsCharactersAndEndsOnATapElsewhere) {
    auto* box = add<EditBox>(scene, Size{200, 100}, "");
    box->setPosition({100, 50});
    box->setMaxLength(4);
    tap({100, 50});
    ASSERT_EQ(EditBox::active(), box);
    // Left and Backspace take out the snow character before the a. Of the five composed syllables
    // three fit beside it under the limit of 4, and they join the text when the tap elsewhere ends
    // the editing. Counting UTF-8 bytes would leave room for one.
    box->insert("雪a");
    box->press(EditBox::Key::Left);
    box->press(EditBox::Key::Backspace);
    box->setComposition("눈사람이다");
    EXPECT_EQ(box->getText(), "a");
    tap({400, 400});
    EXPECT_EQ(EditBox::active(), nullptr);
    EXPECT_EQ(box->getText(), "눈사람a");
}
