// SPELLING CHECK: ten rounds of four words, of which the player ticks those that are spelt right.
#pragma once

#include "games/spelling/spelling_clip.hpp"
#include "games/spelling/spelling_list.hpp"
#include "ui/clock.hpp"
#include "ui/lives_row.hpp"

namespace quorbix {

class SpellingCheckBox;

class SpellingCheck final : public SpellingClip {
public:
    SpellingCheck(Node& parent, AppShell& appShell);

private:
    enum class Phase { Intro, Marking, Judging, RoundOver };

    void setUpRound();
    void startLimit();
    void pressBox(SpellingCheckBox& box);
    void goCheck();
    void checkRes();
    void addBonus();
    void enableNext();
    void addLivesBonus();
    void goNext();

    const SpellingList rows;
    Clock& clock;
    LivesRow& hearts;
    Label& info;
    Pill& roundView;
    Button& btnCheck;
    std::vector<SpellingCheckBox*> boxes;
    Timer tmBonus;
    Phase phase = Phase::Intro;
    int round = 1;
    std::size_t judged = 0;
    bool mistake = false;
};

} // namespace quorbix
