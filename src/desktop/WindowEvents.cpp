/*
 * Passes SDL's window events on to the engine's input, layers and device. `poll` first brings
 * SDL's text input into line with the focused field, then empties the queue through `handle`,
 * which sorts events by type. `wait` and `waitUntil` only sleep and leave the event in the queue,
 * so `poll` has to follow them. Positions go through a `Letterbox` made anew from the window, so
 * they fit its current size.
 */
#include "desktop/WindowEvents.h"

#include "desktop/Letterbox.h"
#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/render/GlWindow.h"
#include "engine/text/InputField.h"

#include <SDL.h>
#include <algorithm>

namespace desktop {

using namespace engine;

namespace {

// Keys that edit or move rather than write. Letters do not belong here: they arrive as
// `SDL_TEXTINPUT`, after the input method has had its say.
constexpr std::pair<SDL_Keycode, EditKey> EDIT_KEYS[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
    {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter},
};

} // namespace

WindowEvents::WindowEvents(GlWindow& window, Runtime& runtime) : _window(window), _runtime(runtime) {
    // Without this, the click that brings the window to the front may be used up by that and never
    // reach the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(window.handle(), static_cast<int>(STAGE_SIZE.width / 4),
                             static_cast<int>(STAGE_SIZE.height / 4));
    // Places the layers once by hand, as later placements wait for a change of size.
    Letterbox{window}.place(runtime);
}

void WindowEvents::poll() {
    // Comes before the events, so that typing in this round already meets the state that the
    // focused field asks for.
    offerKeyboard();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        handle(event);
}

void WindowEvents::wait() {
    // With a null pointer SDL leaves the event in the queue, for `poll` to take.
    SDL_WaitEvent(nullptr);
}

bool WindowEvents::waitUntil(std::chrono::steady_clock::time_point time) {
    using std::chrono::milliseconds;
    // Rounded up, as SDL counts whole milliseconds: 0.4 ms left becomes 1. Rounded down it would
    // be 0, and the loop would spin without sleeping until the time came. A time already past
    // becomes 0 below, which looks at the queue and does not wait.
    const auto left = std::chrono::ceil<milliseconds>(time - std::chrono::steady_clock::now());
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max(left, milliseconds{0}).count())) != 0;
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(event); break;
    case SDL_KEYDOWN: handleKey(event); break;
    case SDL_TEXTINPUT: _runtime.host().input().type(event.text.text); break;
    case SDL_TEXTEDITING: _runtime.host().input().compose(event.edit.text); break;
    case SDL_WINDOWEVENT: handleWindow(event); break;
    case SDL_RENDER_DEVICE_RESET: _window.renewContext(); break;
    case SDL_QUIT: _runtime.device().quit(); break;
    default: break;
    }
}

void WindowEvents::handleMouse(const SDL_Event& event) {
    // A touch screen's first finger arrives here too, as the left button. A press on the bars beside the phone's
    // screen touches nothing, but a finger that slides off the screen is held at its edge.
    const Letterbox box{_window};
    if (event.type == SDL_MOUSEMOTION) {
        _runtime.host().input().touch(TouchPhase::Moved, box.toStage(at(event.motion.x, event.motion.y)));
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        // A release is passed on wherever it happens, as a finger that began on the screen and
        // slid off would otherwise stay down. Only a press has to lie within the box.
        const Point place = at(event.button.x, event.button.y);
        if (event.type == SDL_MOUSEBUTTONUP)
            _runtime.host().input().touch(TouchPhase::Ended, box.toStage(place));
        else if (box.covers(place))
            _runtime.host().input().touch(TouchPhase::Began, box.toStage(place));
    }
}

void WindowEvents::handleKey(const SDL_Event& event) {
    const SDL_Keycode code = event.key.keysym.sym;
    // A held Escape counts once, so that it does not go back through several screens. The editing
    // keys below do repeat, so a held Backspace goes on deleting.
    if (code == SDLK_ESCAPE && event.key.repeat == 0)
        _runtime.host().input().pressBack();
    for (const auto& [editCode, key] : EDIT_KEYS)
        if (code == editCode)
            _runtime.host().input().press(key);
}

void WindowEvents::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    // What the window showed may be gone, although the game has not changed.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN: _runtime.host().compositor().showAnew(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: Letterbox{_window}.place(_runtime); break;
    // The release of the button may go to another window, so the finger is lifted here.
    case SDL_WINDOWEVENT_FOCUS_LOST: _runtime.host().input().liftFinger(); break;
    case SDL_WINDOWEVENT_MINIMIZED:
        _runtime.host().input().liftFinger();
        // The handle keeps the interruption going for as long as it is held, and `minimised` asks
        // only whether there is one.
        _minimised = _runtime.host().interrupt();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Letting go of the handle ends the interruption. Maximising does so too, as a minimised
        // window can come back that way.
        _minimised.reset();
        _runtime.host().compositor().showAnew();
        break;
    default: break;
    }
}

void WindowEvents::offerKeyboard() {
    const InputField* field = _runtime.keyboard().focus();
    const bool wanted = field && field->shown();
    // Runs on every `poll`, so SDL is called only when the wish and the actual state differ.
    if (wanted == (SDL_IsTextInputActive() == SDL_TRUE))
        return;
    if (!wanted) {
        SDL_StopTextInput();
        return;
    }
    // The input method puts its list of candidates beside this.
    const Size layer = field->stage()->size();
    // The bounds are in the units of the field's own layer. On a layer twice as wide as the stage
    // the factor is 0.5, so an x of 300 there is 150 on the stage, which the letterbox then turns
    // into window units.
    const Rect bounds = field->stageBounds();
    const float toStage = STAGE_SIZE.width / layer.width;
    const Rect box = Letterbox{_window}.toWindow(
        {bounds.x * toStage, bounds.y * toStage, bounds.width * toStage, bounds.height * toStage});
    const SDL_Rect place{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                         static_cast<int>(box.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&place);
}

Point WindowEvents::at(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace desktop
