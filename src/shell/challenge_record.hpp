// A challenge, and the store "CHALLENGESsss" of those that have been won.
#pragma once

#include "shell/game.hpp"
#include "shell/store.hpp"

namespace quorbix {

struct Challenge {
    std::int64_t id = 0;
    Game game = Game::VizuViror;
    Score target = 0;
    Score reward = 0;
};

class ChallengeRecord {
public:
    explicit ChallengeRecord(Store& store);

    bool isFinished(std::int64_t id) const;
    /// The sum of all rewards.
    Score challengeScore() const { return std::max<Score>(values.number("score"), 0); }
    /// An id earns its reward once.
    void finish(const Challenge& challenge);

    Store& values;
};

} // namespace quorbix
