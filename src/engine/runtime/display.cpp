/*
 * Opens SDL video, a window and an OpenGL ES 2 context for a stage, then carries input one way and
 * finished frames the other. The constructor builds these in order, each needing the one before,
 * and teardown goes backwards. The stage's loop then calls `pumpEvents`, which turns mouse
 * positions into design units, and `present` once it has drawn. `viewport` and `toDesign` describe
 * the same fit and have to agree, or touches would miss what is drawn.
 */
#include "engine/runtime/display.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/runtime/stage.h"

namespace engine {
namespace {

constexpr int kUsualRefreshRate = 60;

[[noreturn]] void fail(std::string_view what) { throw DisplayError(fmt::format("{}: {}", what, SDL_GetError())); }

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// SDL reads these when it makes the window and its context, so this has to run before both. With
// `samples` at 4 it asks for one multisample buffer of 4 samples; with 0, for none.
void request(const GlAttributes& wanted) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, wanted.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, wanted.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, wanted.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, wanted.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, wanted.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, wanted.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, wanted.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, wanted.samples);
}

void handleKey(Stage& stage, const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    if (event.state == SDL_RELEASED) {
        // A held key repeats its press, so Back waits for the release and comes once.
        if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
            stage.key(Key::Back);
    } else if (code == SDLK_BACKSPACE) {
        stage.key(Key::Backspace);
    } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
        stage.key(Key::Enter);
    }
}

void handleWindow(Stage& stage, const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: stage.setInBackground(true); break;
    // One return to the window can bring several of these; `setInBackground` ignores those that
    // change nothing.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: stage.setInBackground(false); break;
    default: break;
    }
}

} // namespace

Display::Video::Video(DisplayMode mode) {
    const bool offscreen = mode == DisplayMode::Offscreen;
    // Left to itself, SDL would settle for a window that nobody can see.
    if (!offscreen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("SDL_VIDEODRIVER"))
        throw DisplayError("no display found: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // Override priority beats even an SDL_VIDEODRIVER in the environment; the plain hint for a
    // visible window gives way to that variable.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Only the real program turns an interrupt into a normal quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // GLX often has no configuration for an ES context.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Left in place, the override would outrank the plain hint of a window opened later in this
    // process. Resetting before the check covers a failed opening too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!opened)
        fail("cannot open the display");
}

Display::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Display::Display(const StageOptions& options, const Application& application)
    : video_(options.mode), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    request(application.glAttributes());
    window_.reset(SDL_CreateWindow(application.title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.frame.width, options.frame.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_)
        fail("cannot open a window on the display");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        fail("the display offers no OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
    setGlAvailable(true);
    gpu_ = std::make_unique<Gpu>();
}

// The body runs before the members go, so the `Gpu` is destroyed while the context still exists.
Display::~Display() {
    gpu_.reset();
    setGlAvailable(false);
}

// Works in pixels of the drawable, of which a dense screen has more than the window has points.
// For a drawable of 1600x750 and a `visible` of 1334x750 the smaller ratio is 1, so the result is
// 1334x750 at (133, 0), with a bar on each side.
Viewport Display::viewport(Size visible) const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    const Size fitted =
        visible * std::min(static_cast<float>(width) / visible.width, static_cast<float>(height) / visible.height);
    const auto fittedWidth = static_cast<int>(std::lround(fitted.width));
    const auto fittedHeight = static_cast<int>(std::lround(fitted.height));
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

// Undoes the fit of `viewport`: the larger units per point is the inverse of its smaller ratio.
// SDL counts y from the top, design units from the bottom. In a 1600x750 window showing 1334x750,
// the point (133, 750) lies (-667, -375) from the middle and gives (0, 0); x = 0 is in the bar and
// gives -133.
Vec2 Display::toDesign(int x, int y, Size visible) const {
    glm::ivec2 window;
    SDL_GetWindowSize(window_.get(), &window.x, &window.y);
    const Vec2 unitsPerPoint = visible.toVec2() / Vec2(window);
    const Vec2 fromMiddle = Vec2{x, window.y - y} - Vec2(window) / 2.0f;
    return visible.toVec2() / 2.0f + fromMiddle * std::max(unitsPerPoint.x, unitsPerPoint.y);
}

void Display::present() { SDL_GL_SwapWindow(window_.get()); }

double Display::refreshPeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
    // A rate of 0 means unknown, and is also what stays in `mode` when SDL cannot tell.
    return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

void Display::pumpEvents(Stage& stage) {
    const Size visible = visibleSize();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        case SDL_QUIT: stage.quit(); break;
        case SDL_WINDOWEVENT: handleWindow(stage, event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(stage, event.key); break;
        case SDL_TEXTINPUT: stage.text(event.text.text); break;
        // Motion is sent on with no button held too; `Stage::pointer` drops it unless a touch is
        // down.
        case SDL_MOUSEMOTION:
            stage.pointer(PointerPhase::Moved, toDesign(event.motion.x, event.motion.y, visible));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                stage.pointer(event.button.state == SDL_PRESSED ? PointerPhase::Began : PointerPhase::Ended,
                              toDesign(event.button.x, event.button.y, visible));
            break;
        case SDL_MOUSEWHEEL:
            stage.wheel(toDesign(event.wheel.mouseX, event.wheel.mouseY, visible),
                        {event.wheel.preciseX, event.wheel.preciseY});
            break;
        default: break;
        }
    }
}

void Display::setKeepScreenOn(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace engine
