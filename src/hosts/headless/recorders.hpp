// Parts of the platform that write down what is asked of them.
#pragma once

#include "hosts/headless/events.hpp"
#include "platform/audio.hpp"
#include "platform/system.hpp"

#include <set>
#include <utility>
#include <vector>

namespace quorbix {

class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(std::vector<Event>& log) : events{log} {}

    void play(Sound sound, double volume, int loops, Millis start) override;
    void stop(Sound sound) override { looping.erase(sound); }
    void stopAll() override { looping.clear(); }
    void setGlobalVolume(double volume) override { globalVolume = volume; }

    /// It was started with repeats, and has not been stopped.
    bool isLooping(Sound sound) const { return looping.contains(sound); }

private:
    std::vector<Event>& events;
    std::set<Sound> looping;
    double globalVolume = 1;
};

/// Links always open, sharing copies to a clipboard, and no advert is ever ready.
class RecordingSystem final : public System {
public:
    RecordingSystem(std::vector<Event>& log, Date firstDay) : events{log}, start{firstDay} {}

    Date today() const override;
    bool openLink(const std::string& url) override;
    Shared share(const std::string& title, const std::string& text) override;
    std::optional<Bitmap> decodePicture(std::string_view bytes) override;
    void startAdverts(const std::string& key) override;
    void loadAdvert(std::function<void(bool ready)> report) override;
    void exit() override { exitAsked = true; }

    void letPass(Millis time) { elapsed += time; }
    /// Whether `exit` was called since the last time of asking.
    bool takeExit() { return std::exchange(exitAsked, false); }

private:
    std::vector<Event>& events;
    Date start;
    Millis elapsed{};
    bool exitAsked = false;
};

/// Passes everything on to another web.
class RecordingWeb final : public Web {
public:
    RecordingWeb(std::vector<Event>& log, Web& realWeb) : events{log}, web{realWeb} {}

    Ticket send(WebRequest request, std::function<void(WebReply)> done) override;
    void cancel(Ticket ticket) override { web.cancel(ticket); }
    void poll() override { web.poll(); }
    bool isBusy() const override { return web.isBusy(); }

private:
    std::vector<Event>& events;
    Web& web;
};

} // namespace quorbix
