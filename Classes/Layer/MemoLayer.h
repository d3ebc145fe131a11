#pragma once

#include "Engine/Scene/DrawNode.h"
#include "Engine/UI/EditBox.h"
#include "Layer/BaseLayer.h"
#include "Layer/NamedNodes.h"

// The memo pad that slides in from the right: a sheet to draw on, and one typed note. Closing only hides it,
// so what is on it lasts as long as the game scene.
class MemoLayer : public BaseLayer, public Engine::EditBoxDelegate {
public:
    static constexpr auto NODE_NAME = "MemoLayer";

    // It is already sliding in.
    static Ref<MemoLayer> create() { return make<MemoLayer>(); }
    MemoLayer();
    ~MemoLayer() override;

    void show();
    void close();
    // Undoes the last stroke.
    void remove();
    // Clears the drawing and the note.
    void removeAll();
    // Dims every tool but this one.
    void lightupButton(Widget* tool);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { endStroke(); }

    // The field is at the top of the sheet, so the pad need not make way for a keyboard.
    virtual void keyboardWillShow() {}
    virtual void keyboardDidShow() {}
    virtual void keyboardWillHide() {}
    virtual void keyboardDidHide() {}
    void editBoxEditingDidBegin(Engine::EditBox* box) override;
    void editBoxEditingDidEnd(Engine::EditBox* box) override;

private:
    void createEditBox();
    void setupTools();
    void choosePen(NamedNodes::Name tool, Color color, float radius);
    // Extends the current stroke.
    void insertLine(Vec2 from, Vec2 to);
    void endStroke();
    // A touch made while typing counts as a stroke too, though it leaves nothing.
    int drawCount() const { return strokeStarts.size(); }

    NamedNodes pad, tools;
    Node* sheet;
    Text* note;
    Ref<Engine::DrawNode> drawing = make<Engine::DrawNode>();
    Ref<Engine::EditBox> editBox;

    Color penColor;
    // A radius.
    float penWidth;
    bool isEditing = false;
    Vec2 touchBeganPoint;
    std::optional<Vec2> lastPoint;
    // Grows by the line width with each segment of the current stroke; 0 while it has drawn none.
    int lineCount = 0;
    // For each stroke so far, how many segments the drawing had before it.
    std::vector<size_t> strokeStarts;
};
