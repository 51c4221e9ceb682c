/*
 * Links a game to its round's screen and the shell: the score is kept here and mirrored in the
 * pill, while sounds go through the shell and endings through the screen.
 */
#include "shell/game_clip.hpp"

#include "shell/game_screen.hpp"
#include "ui/banners.hpp"

namespace quorbix {

// The parent has to be a GameScreen, or the cast to a reference throws std::bad_cast.
GameClip::GameClip(Node& parent, AppShell& appShell)
    : Node{parent, "game"}, shell{appShell}, entry{entryOf(appShell.gameMode)},
      screen{dynamic_cast<GameScreen&>(parent)}, audio{appShell.audio()} {}

GameClip::~GameClip() {
    for (const Sound sound : loopingSounds) audio.stop(sound);
}

void GameClip::playSound(Sound sound, double volume, int loops, Millis start) {
    // With the default of 0 a sound plays without being noted for the destructor.
    if (loops > 0) loopingSounds.push_back(sound);
    shell.playSound(sound, volume, loops, start);
}

Button& GameClip::addExit(std::string name) {
    return add<Button>(std::move(name), top_bar::exit, buttons::glass, Icon{"close"});
}

Pill& GameClip::addScorePill(std::string name, Rect box) {
    scorePill = add<Pill>(std::move(name), box, Icon{"star"});
    // Shows at once whatever was scored before there was a pill.
    setScore(points);
    return *scorePill;
}

void GameClip::showMute(bool shown) { screen.muteButton().setVisible(shown); }

void GameClip::playIntro(Millis time, Action done, double barWidth) {
    add<IntroBar>(IntroBar::Poster{entry.picture, entry.title, colors()}, time, std::move(done), barWidth);
}

void GameClip::setScore(Score value) {
    points = value;
    if (scorePill) scorePill->setNumber(points);
}

void GameClip::handOver(Score result) { screen.handOver(result); }

void GameClip::leaveToMenu() { screen.leaveToMenu(); }

} // namespace quorbix
