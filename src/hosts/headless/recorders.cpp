/*
 * Writes each request to the audio, the system or the web into a log owned by the caller, then
 * gives a fixed answer or passes the request on. Recorders that share a log keep the order of
 * events between them.
 */
#include "hosts/headless/recorders.hpp"

#include "hosts/common/pictures.hpp"

namespace quorbix {

void RecordingAudio::play(Sound sound, double volume, int loops, Millis /*start*/) {
    // Logs the volume after the global factor: 0.5 at a global 0.5 is written as 0.25.
    events.emplace_back(SoundEvent{sound, volume * globalVolume, loops});
    if (loops > 0) looping.insert(sound);
}

Date RecordingSystem::today() const { return start + std::chrono::floor<std::chrono::days>(elapsed); }

bool RecordingSystem::openLink(const std::string& url) {
    events.emplace_back(LinkEvent{url});
    return true;
}

System::Shared RecordingSystem::share(const std::string& title, const std::string& text) {
    events.emplace_back(ShareEvent{title, text});
    return Shared::Clipboard;
}

std::optional<Bitmap> RecordingSystem::decodePicture(std::string_view bytes) { return quorbix::decodePicture(bytes); }

void RecordingSystem::startAdverts(const std::string& /*key*/) { events.emplace_back(AdvertEvent{"start"}); }

void RecordingSystem::loadAdvert(std::function<void(bool ready)> report) {
    events.emplace_back(AdvertEvent{"load"});
    // Reports before loadAdvert returns, so the caller must be ready for it by then.
    report(false);
}

Web::Ticket RecordingWeb::send(WebRequest request, std::function<void(WebReply)> done) {
    // Logged first, because the next line moves the request away.
    events.emplace_back(request);
    return web.send(std::move(request), std::move(done));
}

} // namespace quorbix
