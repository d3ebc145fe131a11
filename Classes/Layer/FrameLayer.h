#pragma once

#include "Layer/BaseLayer.h"

// The message dialog: an icon and a text, with no button, an OK button, or Yes and No.
class FrameLayer : public BaseLayer {
public:
    enum class FrameType { NO_BUTTON, OK, YES_NO };

    struct fileName {
        static constexpr auto ESCAPE = "iconmonstr-handshake-6-240.png";
        static constexpr auto HINT = "iconmonstr-light-bulb-18-240-2.png";
        static constexpr auto WARNING = "iconmonstr-warning-3-240.png";
        static constexpr auto CLEAR = "clear.png";
    };
    static constexpr auto EN_YES = "Yes";
    static constexpr auto EN_NO = "No";
    static constexpr auto EN_OK = "OK";
    static constexpr auto BORING = "Boring";

    // The dialog is already on the current scene, fading in. Either button just closes it.
    static Ref<FrameLayer> createWithText(FrameType type, const std::string& message, const char* iconFile);
    // The two everyday forms: an OK dialog with the warning icon, and a question that No just closes.
    static void warn(const std::string& message);
    static void ask(const std::string& question, const char* iconFile, Callback onYes);
    ~FrameLayer() override;

    // What Yes or OK does before the dialog closes.
    void setTouchEvent(Callback onYes);
    // What No does in place of closing the dialog.
    void setTouchEventNo(Callback onNo);
    // Shrinks a text that is wider than the screen.
    void setMessage(const std::string& message);
    void show();
    void close();

private:
    void initWithText(FrameType type, const std::string& message, const char* iconFile);
    void localize();
    void arrange(FrameType type);
    void fadeFrame(bool in);

    Node* frame = nullptr;
    Text* text = nullptr;
    Button *yesButton = nullptr, *noButton = nullptr;
};
