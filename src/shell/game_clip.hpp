// What every game is. It starts in its constructor, keeps a running score and hands it over once.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/button.hpp"

namespace quorbix {

class GameScreen;

class GameClip : public Node {
public:
    GameClip(Node& parent, AppShell& appShell);
    ~GameClip() override;

    AppShell& shell;
    const GameEntry& entry;

    bool getRelax() const { return shell.relax; }
    const Library& library() const { return shell.library; }
    /// The colours of the game's family.
    Fill colors() const { return fillOf(entry.family); }

    /// A sound that loops ends with the clip.
    void playSound(Sound sound, double volume = 1, int loops = 0, Millis start = 0ms);

    // The top bar

    /// To be given `onPress` or `onRelease`.
    Button& addExit(std::string name = "btnExit");
    /// It shows the running score from now on.
    Pill& addScorePill(std::string name = "tf_score", Rect box = top_bar::score);
    void showMute(bool shown);
    /// Covers the game with its picture, its title and a bar that fills in this time.
    void playIntro(Millis time, Action done, double barWidth = 200);

    // The running score, which a challenge watches

    Score score() const { return points; }
    void setScore(Score value);
    void addScore(Score gain) { setScore(points + gain); }
    /// Takes points away, but not below 0.
    void deduct(Score loss) { setScore(std::max<Score>(points - loss, 0)); }

    // The end. The clip is removed once the present event has been handled, and only the first of these counts.

    void handOver() { handOver(points); }
    void handOver(Score result);
    /// Records nothing.
    void leaveToMenu();
    /// Stops all that the game has started, and makes it deaf to input.
    void removeListeners() { freeze(); }

private:
    GameScreen& screen;
    Audio& audio; // outlives the shell, which is gone when its last game ends with it
    Score points = 0;
    Ref<Pill> scorePill;
    std::vector<Sound> loopingSounds;
};

} // namespace quorbix
