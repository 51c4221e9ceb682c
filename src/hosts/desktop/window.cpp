/*
 * Opens an SDL window and shows the stage in it through a canvas that draws straight into the
 * window's surface. After invalidate, the next show fetches the surface again and rebuilds the
 * canvas, the stage's place and the mapping from mouse to stage; otherwise show repaints only the
 * damaged part. A display that cannot be used ends in a std::runtime_error.
 */
#include "hosts/desktop/window.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

namespace quorbix {
namespace {

constexpr const char* title = "Quorbix 90+ in 1";
constexpr std::uint32_t borderPixel = 0xFF10181F;
constexpr double shareOfScreenHeight = 0.85;
constexpr double smallestScale = 0.5;

[[noreturn]] void fail(std::string_view reason) {
    throw std::runtime_error{fmt::format("cannot open a window: {}", reason)};
}

SDL_Window* openWindow() {
    SDL_Rect screen{};
    const bool knowsScreen = SDL_GetDisplayUsableBounds(0, &screen) == 0;
    // An unknown screen gives scale 1. A fitting scale of 1.3 becomes 10 eighths, or 1.25.
    const double fitting = knowsScreen ? screen.h * shareOfScreenHeight / stageBox.height : 1;
    // In eighths, both sides are whole numbers and the stage fills the window exactly.
    const PixelRect size = Canvas::extent(std::max(smallestScale, std::floor(fitting * 8) / 8));

    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail(SDL_GetError());
    const PixelRect smallest = Canvas::extent(smallestScale);
    SDL_SetWindowMinimumSize(window, smallest.width, smallest.height);
    return window;
}

} // namespace

// The hints come before SDL_Init, which reads the driver list.
Window::Video::Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The first finger on the screen then arrives as the mouse, and further ones are ignored.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // Left to choose, SDL falls back on a driver that shows nothing.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // The default priority lets a driver chosen in the environment win.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("no display was found (is DISPLAY or WAYLAND_DISPLAY set?)");

    // X11 takes plain pixels, which spares the memory and start-up time of OpenGL.
    if (std::string_view{SDL_GetCurrentVideoDriver()} == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Video::~Video() { SDL_Quit(); }

// Video is declared before the window, so SDL is running when openWindow is called and quits after
// the window is gone.
Window::Window(CairoTypesetter& textSetter) : typesetter{textSetter}, window{openWindow(), SDL_DestroyWindow} {}

// The added half aims at the middle of the spot rather than its corner.
Point Window::toStage(int x, int y) const { return windowToStage.apply(Point{x + 0.5, y + 0.5}); }

void Window::show(Application& app, Rect damage) {
    if (!isValid) return showAll(app);
    const PixelRect painted = canvas->paint(app, damage);
    // The canvas reports pixels from the stage's corner, while the surface counts from its own.
    const SDL_Rect changed{stagePixels.x + painted.x, stagePixels.y + painted.y, painted.width, painted.height};
    SDL_UpdateWindowSurfaceRects(window.get(), &changed, 1);
}

void Window::showAll(Application& app) {
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (!surface) fail(SDL_GetError());
    if (surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0xFF0000) {
        fail("the display does not have 24-bit colour");
    }

    const double scale = std::min(surface->w / stageBox.width, surface->h / stageBox.height);
    stagePixels = Canvas::extent(scale);
    stagePixels.x = (surface->w - stagePixels.width) / 2;
    stagePixels.y = (surface->h - stagePixels.height) / 2;
    const int stride = surface->pitch / 4;
    auto* corner = static_cast<std::uint32_t*>(surface->pixels) + stagePixels.y * stride + stagePixels.x;
    canvas.emplace(typesetter, scale, PixelRows{corner, stride});

    int windowWidth = 0;
    SDL_GetWindowSize(window.get(), &windowWidth, nullptr);
    // On a dense display a window 500 wide may have 1000 pixels; at scale 2, each window unit is
    // then one stage unit.
    const double toUnits = surface->w / (windowWidth * scale);
    windowToStage = {toUnits, 0, 0, toUnits, -stagePixels.x / scale, -stagePixels.y / scale};

    SDL_FillRect(surface, nullptr, borderPixel);
    canvas->paint(app);
    SDL_UpdateWindowSurface(window.get());
    isValid = true;
}

} // namespace quorbix
