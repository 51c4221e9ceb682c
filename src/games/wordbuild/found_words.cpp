/*
 * Keeps each accepted word in entries and redraws the visible list from it whenever one is added.
 * append() stores the word, updates the counter and calls showNewest(), which lays out chips from
 * the newest entry back until the room runs out. Words without a chip remain in entries, so the
 * counter and contains() still take them into account. Nothing here refuses a repeated word; a
 * caller that wants none asks contains() first.
 */
#include "games/wordbuild/found_words.hpp"

#include "ui/effects.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr double padding = 12;
constexpr double headingHeight = 40;
constexpr Size counterSize{72, 26};

constexpr double chipHeight = 27;
constexpr double chipPadding = 7;
constexpr double chipGap = 4;
constexpr TextStyle wordStyle{15, theme::ink, Align::Left};
constexpr TextStyle pointsStyle{11, theme::right.darker(0.3), Align::Right};

Pill& addHeading(Card& sheet) {
    const Rect room = sheet.bounds().inset(padding, 0).topPart(headingHeight);
    sheet.add<Label>("title", room.inset(4, 0).leftPart(room.width / 2), "YOUR WORDS",
                     TextStyle{14, theme::mutedInk, Align::Left});
    const Rect place = room.rightPart(counterSize.width).centred(counterSize);
    return sheet.add<Pill>("tf_found", place, Icon{"done_all"}, buttons::badge.sized(16));
}

} // namespace

FoundWords::FoundWords(Node& parent, Rect box, std::string_view picture)
    : Card{parent, "words", box, CardStyle::flat(theme::paper)}, tfFound{addHeading(*this)},
      list{add("list", bounds().inset(padding).bottomPart(box.height - headingHeight - padding))} {
    tfFound.setNumber(0);
    // The 108 units hold the picture of 64 at the top and the hint of 36 at the bottom, with 8
    // between them.
    const Rect middle = list.bounds().centred({list.box().width, 108});
    list.add<Picture>("picture", middle.topPart(64), picture);
    list.add<Label>("hint", middle.bottomPart(36), "How many can you find?", TextStyle::sentence(16, theme::mutedInk));
}

void FoundWords::append(std::string word, Score points) {
    entries.push_back({std::move(word), points});
    tfFound.setNumber(std::ssize(entries));
    showNewest();
}

bool FoundWords::contains(std::string_view word) const { return std::ranges::count(entries, word, &Entry::word) > 0; }

void FoundWords::showNewest() {
    // This clears the old chips, and on the first word also the picture and the hint.
    list.removeChildren();
    Point next;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        Card& chip = addChip(*entry, entry == entries.rbegin());
        // A chip that would pass the right edge starts a new row, 27 + 4 = 31 units further down.
        if (next.x + chip.box().width > list.box().width) next = {0, next.y + chipHeight + chipGap};
        // The chip had to be built to learn its width, so one that finds no row left is removed
        // again, and the older words are not tried. In a list 100 high, rows start at 0, 31 and
        // 62; a fourth at 93 would end at 120.
        if (next.y + chipHeight > list.box().height) return chip.remove();
        chip.setPosition(next);
        next.x += chip.box().width + chipGap;
    }
}

Card& FoundWords::addChip(const Entry& entry, bool isNewest) {
    const std::string points = fmt::format("+{}", entry.points);
    const double wordWidth = textWidth(*this, entry.word, {wordStyle.size}) + 2;
    const double pointsWidth = textWidth(*this, points, {pointsStyle.size}) + 4;
    // The width is the sum of both texts and the padding, so the word at the left and the points
    // at the right do not overlap. Texts measuring 40 and 20 give 42 + 24 + 14 = 80.
    const Rect place{0, 0, wordWidth + pointsWidth + 2 * chipPadding, chipHeight};

    auto& chip = list.add<Card>("word", place,
                                CardStyle::raised(isNewest ? theme::yellowTile : theme::white, theme::tileCorner));
    const Rect room = chip.face().inset(chipPadding, 0);
    chip.add<Label>("letters", room.leftPart(wordWidth), entry.word, wordStyle);
    chip.add<Label>("points", room.rightPart(pointsWidth), points, pointsStyle);
    // Every chip is rebuilt for each new word, so without this check the old ones would pop again
    // too.
    if (isNewest) pop(chip);
    return chip;
}

} // namespace quorbix
