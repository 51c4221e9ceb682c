/*
 * Answers the app's requests with the C library's clock, SDL and the shared picture decoder.
 */
#include "hosts/desktop/desktop_system.hpp"

#include "hosts/common/handle.hpp"
#include "hosts/common/pictures.hpp"
#include "hosts/common/web_address.hpp"

#include <SDL.h>
#include <glib.h>

#include <ctime>

namespace quorbix {
namespace {

/// SDL leaves links to this program, and reports success even where there is none.
bool hasLinkOpener() { return Handle<char, g_free>{g_find_program_in_path("xdg-open")} != nullptr; }

} // namespace

Date DesktopSystem::today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C calendar counts years from 1900 and months from 0: 126, 0 and 1 become 1 January 2026.
    return std::chrono::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
}

bool DesktopSystem::openLink(const std::string& url) {
    return isWebAddress(url) && hasLinkOpener() && SDL_OpenURL(url.c_str()) == 0;
}

// Only the text is copied; the title is dropped.
System::Shared DesktopSystem::share(const std::string&, const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0 ? Shared::Clipboard : Shared::Failed;
}

// Unqualified, the name would find this method and call it without end.
std::optional<Bitmap> DesktopSystem::decodePicture(std::string_view bytes) { return quorbix::decodePicture(bytes); }

} // namespace quorbix
