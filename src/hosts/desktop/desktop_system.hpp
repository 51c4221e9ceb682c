// The desktop's date, browser and clipboard. It has no adverts.
#pragma once

#include "platform/system.hpp"

namespace quorbix {

class DesktopSystem final : public System {
public:
    Date today() const override;
    /// Opens web pages only: a desktop has no app store, and other kinds of link could start any program.
    bool openLink(const std::string& url) override;
    Shared share(const std::string& title, const std::string& text) override;
    std::optional<Bitmap> decodePicture(std::string_view bytes) override;

    void startAdverts(const std::string&) override {}
    void loadAdvert(std::function<void(bool ready)> report) override { report(false); }

    void exit() override { exiting = true; }
    bool isExiting() const { return exiting; }

private:
    bool exiting = false;
};

} // namespace quorbix
