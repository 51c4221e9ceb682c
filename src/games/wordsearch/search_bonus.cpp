#include "games/wordsearch/search_bonus.hpp"

#include <fmt/format.h>

namespace quorbix {

SearchBonus::SearchBonus(Node& parent, Rules bonusRules)
    : Pill{parent, "tf_limit", bonusRules.box, Icon{"timer"}}, rules{bonusRules} {
    timer = every(rules.period, [this] { change(-1); });
    restart();
}

void SearchBonus::change(int by) {
    points = std::max(points + by, rules.least);
    setText(fmt::format("+{}", points));
}

void SearchBonus::restart() {
    change(rules.start - points);
    timer.restart();
}

} // namespace quorbix
