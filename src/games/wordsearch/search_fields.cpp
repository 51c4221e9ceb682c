/*
 * Runs a bonus that counts down on a timer, and builds the callbacks that write a board's
 * selection into a label. Changes to the bonus pass through change(), which keeps the floor and
 * redraws the text. The callbacks hold the label by reference, so it must outlive them.
 */
#include "games/wordsearch/search_fields.hpp"

#include "services/panel_parts.hpp"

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
    // Adding the difference leaves the floor and the text to change(): at 50 points with a start
    // of 200, it adds 150.
    change(rules.start - points);
    timer.restart();
}

std::string cutTitle(const std::string& title, std::string_view mark) {
    constexpr std::size_t longestTitle = 20;
    std::string shown = firstCharacters(title, longestTitle);
    if (shown != title) shown += mark;
    return shown;
}

Label& addReadingField(Node& parent, Rect box, Color ink, Color hollow) {
    auto& card = parent.add<Card>("reading", box, CardStyle::flat(hollow));
    return card.add<Label>("tf_res", card.bounds().inset(14, 0), "", TextStyle{26, ink});
}

SearchEvents readOutIn(Label& field) {
    return {.read = [&field](const std::string& reading) { field.setText(reading); },
            .released = [&field] { field.setText(""); }};
}

SearchEvents readOutInTitle(Label& field) {
    SearchEvents events = readOutIn(field);
    // The clearing has to move to the press first, as the next line overwrites released.
    events.pressed = events.released;
    events.released = [&field, title = field.text()] { field.setText(title); };
    return events;
}

} // namespace quorbix
