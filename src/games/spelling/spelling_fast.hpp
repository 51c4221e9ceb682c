// SPELLING FAST: levels of eight words to judge, each against a shorter bar, which are kept from visit to visit.
#pragma once

#include "games/spelling/spelling_clip.hpp"
#include "games/spelling/spelling_list.hpp"
#include "ui/panel.hpp"

namespace quorbix {

class SpellingFast final : public SpellingClip {
public:
    SpellingFast(Node& parent, AppShell& appShell);

private:
    void offerSavedLevel(int savedLevel, Score savedScore);
    void startLevel(int number, Score startScore);
    void levelComplete(int lives, const std::string& review);
    void levelFailed(const std::string& review);
    std::vector<Dialog::Choice> waysOn(std::string nextText, int nextLevel, Score nextScore, const std::string& review);
    void showWords(const std::string& review);
    void saveLast(int nextLevel, Score nextScore);

    const SpellingList rows;
    Store& store;
    int level = 1;
    Score currentScore = 0; ///< with which the level began
};

} // namespace quorbix
