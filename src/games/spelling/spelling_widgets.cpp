/*
 * Builds tags, option cards and marks from the common widgets. Parts inside a finished widget are
 * reached by name, which lets addFormCards rename the text of the cards it makes.
 */
#include "games/spelling/spelling_widgets.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

#include <stdexcept>

namespace quorbix {

namespace {

// Searches depth first: all that lies within a child comes before the next child, so of several
// nodes with one name the first in that order is found. The name of the whole itself is not
// compared.
Node* findPart(Node& whole, std::string_view name) {
    for (const auto& child : whole.children()) {
        if (child->name() == name) return child.get();
        if (Node* found = findPart(*child, name)) return found;
    }
    return nullptr;
}

} // namespace

Node& partOf(Node& whole, std::string_view name) {
    if (Node* found = findPart(whole, name)) return *found;
    // Callers get a reference and need no null check, so a missing part has to stop them here.
    throw std::logic_error{whole.name() + " has no " + std::string{name}};
}

// Centres caption and number as one block and returns the number's label, still empty, for the
// caller to fill.
Label& addCaptionedNumber(Node& parent, std::string name, Rect box, std::string caption, ButtonStyle style) {
    constexpr double captionSize = 14;
    constexpr double space = 6;
    auto& tag = parent.add<Card>("tag", box, style.card);
    // Measured before the caption is moved into its label.
    const double captionWidth = textWidth(parent, caption, {captionSize}) + space;
    // The number gets 1.3 times its text size in width, so 26 at a size of 20.
    const Rect room = tag.bounds().centred({captionWidth + style.textSize * 1.3, box.height});
    tag.add<Label>("caption", room.leftPart(captionWidth), std::move(caption),
                   TextStyle{captionSize, style.ink, Align::Left});
    return tag.add<Label>(std::move(name), room.rightPart(room.width - captionWidth), "",
                          TextStyle{style.textSize, style.ink});
}

std::vector<OptionCard*> addFormCards(Node& parent, const std::vector<std::string>& forms, Rect area) {
    constexpr double textSize = 27;
    std::vector<OptionCard*> cards;
    for (const Rect place : columnOf(static_cast<int>(forms.size()), area)) {
        // The count before the new card is added is its index: the first card shows forms[0] and
        // is called "word1".
        const std::size_t slot = cards.size();
        cards.push_back(&parent.add<OptionCard>(numbered("word", slot + 1), place, forms[slot], textSize));
        partOf(*cards.back(), "tf_word").setName("tf");
    }
    return cards;
}

// The form keeps its place on the screen but takes no more taps.
void dimForm(OptionCard& form) {
    form.showWrong();
    form.setAlpha(0.2);
    form.setTouchable(false);
}

Point markPlaceOn(const OptionCard& form) { return {form.box().right() - 24, form.centre().y}; }

VerdictMark::VerdictMark(Node& parent, std::string name, Rect box)
    : Card{parent, std::move(name), box}, sign{add<IconView>("sign", bounds().inset(box.width / 6), Icon{},
                                                             theme::white)} {
    hide();
}

void VerdictMark::showVerdict(bool isRight) {
    isRight ? wear({"check"}, theme::right, "right") : wear({"close"}, theme::wrong, "wrong");
}

void VerdictMark::showSolution() { wear({"visibility"}, theme::wordSearch.top, "shown"); }

// Every verdict passes through here. The first one also brings the hidden mark into view, and
// later ones change its colour, sign and look.
void VerdictMark::wear(Icon icon, Color color, std::string look) {
    setCardStyle(CardStyle::flat(color, theme::pillCorner));
    sign.setIcon(icon);
    setLook(std::move(look));
    show();
    popIn(*this);
}

} // namespace quorbix
