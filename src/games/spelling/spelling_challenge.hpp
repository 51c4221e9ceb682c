// SPELLING CHALLENGE: each level asks for one more right judgement within the same twenty seconds.
#pragma once

#include "games/spelling/spelling_clip.hpp"
#include "games/spelling/spelling_list.hpp"

namespace quorbix {

class SpellingChallenge final : public SpellingClip {
public:
    SpellingChallenge(Node& parent, AppShell& appShell);

private:
    void nextLevel();

    const SpellingList rows;
    int level = 0;
};

} // namespace quorbix
