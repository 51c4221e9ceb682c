// HIDDEN NUMBERS and ADDING GRID: a word search in digits, for the listed numbers or for runs that add up to them.
#pragma once

#include "games/wordsearch/search_bonus.hpp"
#include "games/wordsearch/search_reading.hpp"
#include "games/wordsearch/search_text_list.hpp"

namespace quorbix {

struct DigitSearchRules {
    std::string_view instruction;
    int fewestDigits; ///< of a hidden number; the longest have two more
    bool addsUp;
    Millis tick;
    Fill backdrop;
};

class HiddenNumbers final : public GameClip {
public:
    HiddenNumbers(Node& parent, AppShell& appShell, DigitSearchRules gameRules);

private:
    /// How digits are listed, read out and compared: as they stand, or as their sum.
    std::string valueOf(const std::string& digits) const;
    std::vector<std::string> generateNumbers() const;
    SearchEvents boardEvents(SearchReading& field);
    void foundWord(const std::string& target, const Card& keptLine);

    DigitSearchRules rules;
    Ref<SearchBonus> bonus;
    Ref<SearchTextList> list;
    Ref<WordSearchEngine> engine;
};

} // namespace quorbix
