// The store "quorbixes": best scores, histories and the player's settings.
#pragma once

#include "shell/game.hpp"
#include "shell/store.hpp"

namespace quorbix {

/// A setting that is stored as 1 for on and 2 for off.
struct Option {
    std::string_view key;
    bool isOnAtFirst;
};

namespace option {
inline constexpr Option autoSubmit{"autoSubmit", true};
inline constexpr Option showHowTo{"setHow", true};
inline constexpr Option showChallenges{"setChal", true};
inline constexpr Option openScreenshots{"setScreen", false};
inline constexpr Option todaysListFirst{"scoring", false};
inline constexpr Option colorBlind{"colorblind", false};
} // namespace option

class MainStore {
public:
    static constexpr int pageCount = 17;
    static constexpr int endSoundCount = 3;

    /// Gives the missing keys their first values.
    explicit MainStore(Store& store);

    Score best(Game game) const;
    /// The sum of all scores ever recorded.
    Score total() const;
    /// Adds to the total and keeps the best; true if it is a new best.
    bool record(Score score, Game game);

    /// The scores of a game's rounds in the order played, after a leading 0.
    std::vector<Score> history(Game game) const;
    void saveProgress(Score score, Game game);

    bool isOn(Option setting) const;
    /// Not flushed.
    void turn(Option setting, bool on) { values.set(setting.key, on ? 1 : 2); }

    bool isMuted() const { return values.number("mute") == 1; }
    /// The games menu's page, from 1.
    int page() const { return values.numberWithin("page", 1, pageCount, 1); }
    void setPage(int number) { values.set("page", number); }
    /// Which sound ends a round, from 1.
    int endSound() const { return values.numberWithin("goversound", 1, endSoundCount, 1); }

    /// The app's number at the leaderboard server.
    std::int64_t gameID() const;
    std::string nick() const { return values.text("nick", "GUEST"); }
    void saveNick(std::string name);
    bool hasConsent() const { return values.number("consent") == 1; }
    void saveConsent();

    /// For the keys that a single screen keeps.
    Store& values;
};

} // namespace quorbix
