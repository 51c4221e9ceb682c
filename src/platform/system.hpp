// What else the app asks of the device.
#pragma once

#include "platform/painter.hpp"
#include "platform/time.hpp"

#include <functional>
#include <optional>
#include <string>

namespace quorbix {

class System {
public:
    enum class Shared { Sheet, Clipboard, Failed };

    virtual ~System() = default;

    virtual Date today() const = 0;
    /// False when nothing on the device could open it.
    virtual bool openLink(const std::string& url) = 0;
    virtual Shared share(const std::string& title, const std::string& text) = 0;

    /// Reads a PNG or JPEG file's bytes; nothing when they are neither, or the picture is too large.
    virtual std::optional<Bitmap> decodePicture(std::string_view bytes) = 0;

    virtual void startAdverts(const std::string& key) = 0;
    virtual void loadAdvert(std::function<void(bool ready)> report) = 0;

    /// The host ends the app once the present event has been handled.
    virtual void exit() = 0;
};

} // namespace quorbix
