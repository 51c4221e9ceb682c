// Where a host and the app meet: what the host provides, and what it drives.
#pragma once

#include "platform/audio.hpp"
#include "platform/painter.hpp"
#include "platform/storage.hpp"
#include "platform/system.hpp"
#include "platform/web.hpp"

namespace quorbix {

struct Platform {
    Typesetter& typesetter;
    Audio& audio;
    Storage& storage;
    Web& web;
    System& system;
};

enum class Key { Back, Menu, Search, Space, Backspace };
enum class TouchPhase { Press, Move, Release };

class Application {
public:
    virtual ~Application() = default;

    /// One finger, in stage units. Moves come only while it is down; a cancelled touch arrives as a release.
    virtual void touch(TouchPhase phase, Point at) = 0;
    /// `units` above 0 asks for what lies further down.
    virtual void wheel(Point at, double units) = 0;
    virtual void key(Key key) = 0;
    virtual void type(std::string_view text) = 0;
    virtual void focus(bool gained) = 0;
    /// The window is closing: the last chance to save.
    virtual void quit() = 0;

    /// Polls the web, then lets this much time pass.
    virtual void advance(Millis by) = 0;
    /// How long the host may sleep if no input comes; nothing when it may sleep for ever.
    virtual std::optional<Millis> idleTime() const = 0;

    /// The part of the stage that has changed since the last call; empty when none has.
    virtual Rect takeDamage() = 0;
    /// Covers all of `area`. The painter is set up in stage units, and clipped to the area, by the host.
    virtual void paint(Painter& painter, Rect area) = 0;
};

} // namespace quorbix
