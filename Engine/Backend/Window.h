#pragma once

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Texture.h"

union SDL_Event;
struct SDL_Window;

namespace Engine {

class Renderer;

// The desktop window: it shows the director's scene, and hands it the mouse, a finger and the keyboard.
class Window {
public:
    // Throws std::runtime_error if there is no display. The window is not made until open().
    Window();
    ~Window();

    // As large as the view asks for, or as fits the screen. `icon` may be empty.
    void open(const Display& display, const Image& icon);

    std::function<void()> onMinimised, onRestored;
    // Handles all waiting input; if `wait` is set, sleeps until there is some. False once it is closed.
    bool handleInput(bool wait);
    void draw();

private:
    void handle(const SDL_Event& event);
    void handleKeyboard(const SDL_Event& event);
    void followEditBox();
    Transform toWindow() const;

    std::shared_ptr<SDL_Window> window_;
    std::unique_ptr<Renderer> renderer_;
    bool closed_ = false, minimised_ = false, pressed_ = false;
};

} // namespace Engine
