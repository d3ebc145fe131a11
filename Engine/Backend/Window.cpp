/*
 * Owns the SDL window and turns its events into calls on the director and the active edit box. The
 * constructor starts video, open() makes the window and its renderer, and after that the host
 * alternates handleInput and draw. Mouse positions pass through the inverse of the letterbox
 * transform, so the director sees design coordinates. Key and text events go to the edit box,
 * inside the director's handleEvent.
 */
#include "Engine/Backend/Window.h"

#include "Engine/Backend/Renderer.h"
#include "Engine/Backend/Sdl.h"
#include "Engine/UI/EditBox.h"

#include <map>

namespace Engine {
namespace {

constexpr float SHARE_OF_SCREEN = 0.92f; // leaves room for the title bar
constexpr float POINTS_PER_WHEEL_STEP = 60;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void request(const ContextAttributes& context) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, context.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, context.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, context.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, context.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, context.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, context.stencil);
}

} // namespace

Window::Window() {
    // Makes SDL send long compositions whole, as SDL_TEXTEDITING_EXT, which handleKeyboard then
    // has to free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("There is no display");
    // With no display SDL falls back on drawing to nowhere, which is only wanted when asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // The destructor does not run when a constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on");
    }
}

Window::~Window() {
    // The renderer needs its window and both need SDL. Left to the members' own destruction, they
    // would go after SDL_Quit.
    renderer_.reset();
    window_.reset();
    SDL_Quit();
}

void Window::open(const Display& display, const Image& icon) {
    const View& view = display.view.value();
    float zoom = view.zoom;
    // The zoom only ever shrinks: a 960 by 640 frame at zoom 2 on a usable 1440 by 900 gets min(2,
    // 1.38, 1.29), about 1242 by 828. If the bounds are unknown, the view's zoom stands.
    if (SDL_Rect screen; SDL_GetDisplayUsableBounds(0, &screen) == 0)
        zoom = std::min({zoom, SHARE_OF_SCREEN * screen.w / view.frame.width,
                         SHARE_OF_SCREEN * screen.h / view.frame.height});
    const int width = view.frame.width * zoom, height = view.frame.height * zoom;

    // GL attributes count only for windows created after they are set.
    request(display.context);
    // Hidden until the icon and minimum size are set, then shown at the end.
    window_.reset(SDL_CreateWindow(view.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                  SDL_DestroyWindow);
    SDL_Renderer* renderer =
        window_ ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer)
        fail("Cannot open a window");
    renderer_ = std::make_unique<Renderer>(renderer);

    if (!icon.pixels.empty())
        SDL_SetWindowIcon(window_.get(), surfaceOver(icon).get());
    SDL_SetWindowMinimumSize(window_.get(), view.frame.width / 4, view.frame.height / 4);
    display.keepScreenOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    // SDL may start with text input on; followEditBox turns it on when a box needs it.
    SDL_StopTextInput();
    SDL_ShowWindow(window_.get());
}

// Uses the window's size, the units mouse events come in. On a high-density screen this differs
// from the pixel size that drawScene uses.
Transform Window::toWindow() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return letterbox(Director::get().windowSize(), width, height);
}

bool Window::handleInput(bool wait) {
    // With null the event stays in the queue, so the loop below still handles it.
    if (wait)
        SDL_WaitEvent(nullptr);
    for (SDL_Event event; !closed_ && SDL_PollEvent(&event);)
        handle(event);
    // Comes after the events, since they may have changed which box is active or moved its caret.
    followEditBox();
    return !closed_;
}

// SDL reports a finger as the left mouse button.
void Window::handle(const SDL_Event& event) {
    Director& director = Director::get();
    const auto inDesign = [&](float x, float y) {
        // A window without area has no inverse; the identity stands in for it.
        return toWindow().inverse().value_or(Transform{}).apply(Vec2{x, y});
    };
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_WINDOWEVENT:
        // The exchange lets each hook run once per change, even if SDL repeats the event.
        // Maximising also ends the minimised state.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(minimised_, true))
            onMinimised();
        if ((event.window.event == SDL_WINDOWEVENT_RESTORED ||
             event.window.event == SDL_WINDOWEVENT_MAXIMIZED) &&
            std::exchange(minimised_, false))
            onRestored();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The bars beside the picture are no part of the screen.
            const Vec2 at = inDesign(event.button.x, event.button.y);
            // Only a press that began on the picture sends Moved and Ended, and it sends them even
            // when the pointer has since left the picture.
            pressed_ = Rect{0, 0, director.windowSize().width, director.windowSize().height}.contains(at);
            if (pressed_)
                director.touch(TouchPhase::Began, at);
        }
        break;
    case SDL_MOUSEMOTION:
        if (pressed_)
            director.touch(TouchPhase::Moved, inDesign(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(pressed_, false))
            director.touch(TouchPhase::Ended, inDesign(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        // The sign is turned round: a wheel step of -1 scrolls by +60 points.
        director.scroll(inDesign(event.wheel.mouseX, event.wheel.mouseY),
                        -event.wheel.preciseY * POINTS_PER_WHEEL_STEP);
        break;
    default:
        director.handleEvent([&] { handleKeyboard(event); });
    }
}

void Window::handleKeyboard(const SDL_Event& event) {
    using enum EditBox::Key;
    static const std::map<SDL_Keycode, EditBox::Key> KEYS{
        {SDLK_BACKSPACE, Backspace}, {SDLK_DELETE, Delete},   {SDLK_LEFT, Left},
        {SDLK_RIGHT, Right},         {SDLK_HOME, Home},       {SDLK_END, End},
        {SDLK_RETURN, Return},       {SDLK_KP_ENTER, Return}, {SDLK_ESCAPE, Escape}};
    // Taken over before the check for a box, because the text is ours to free even when nobody is
    // editing.
    const SdlPtr<char, SDL_free> longComposition(event.type == SDL_TEXTEDITING_EXT ? event.editExt.text
                                                                                   : nullptr);
    // Keys are held back while composing, when they belong to the input method.
    EditBox* box = EditBox::active();
    if (!box)
        return;
    if (event.type == SDL_TEXTINPUT)
        box->insert(event.text.text);
    else if (event.type == SDL_TEXTEDITING)
        box->setComposition(event.edit.text);
    else if (longComposition)
        box->setComposition(longComposition.get());
    else if (event.type == SDL_KEYDOWN && !box->isComposing() && KEYS.contains(event.key.keysym.sym))
        box->press(KEYS.at(event.key.keysym.sym));
}

// Wakes the input method while a box is being edited, and keeps its candidates beside the caret.
void Window::followEditBox() {
    const EditBox* box = EditBox::active();
    if (box) {
        const Rect caret = toWindow().apply(box->getCaretWorldBox());
        const SDL_Rect place{int(caret.x), int(caret.y), int(caret.width), int(caret.height)};
        SDL_SetTextInputRect(&place);
    }
    // Switches text input only when it differs from what the box needs, not on every call.
    if ((box != nullptr) != SDL_IsTextInputActive())
        box ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::draw() {
    renderer_->drawScene();
    // Waits for the screen's refresh if vsync is in force, which then paces the caller.
    SDL_RenderPresent(renderer_->sdl());
}

} // namespace Engine
