// The window on the desktop, with the stage scaled to fit and centred in it.
#pragma once

#include "hosts/common/canvas.hpp"

#include <memory>
#include <optional>

struct SDL_Window;

namespace quorbix {

class Window {
public:
    /// Throws std::runtime_error when there is no display to open it on.
    explicit Window(CairoTypesetter& textSetter);

    /// Paints that part of the stage and shows it; all of it after `invalidate`.
    void show(Application& app, Rect damage);
    /// The window has a new size, or has lost what it showed.
    void invalidate() { isValid = false; }
    bool needsPaint() const { return !isValid; }

    /// From the window's own coordinates, which are not pixels on a dense display.
    Point toStage(int x, int y) const;

private:
    /// Keeps SDL running for as long as it lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void showAll(Application& app);

    CairoTypesetter& typesetter;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::optional<Canvas> canvas;
    PixelRect stagePixels;
    Transform windowToStage;
    bool isValid = false;
};

} // namespace quorbix
