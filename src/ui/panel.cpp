/*
 * Opens a sheet over a screen and fills it. Panel sets how much of the parent it covers, slides
 * the sheet in and can give it a heading. Dialog stacks its parts down the sheet while a running
 * top keeps the next free place, and gives the sheet its height last. askToResume is a Dialog with
 * ready-made content.
 */
#include "ui/panel.hpp"

#include <utility>

namespace quorbix {

namespace {

Rect coveredBy(Panel::Reach reach, Rect whole) {
    return reach == Panel::Reach::WholeScreen ? whole : whole.bottomPart(whole.height - top_bar::height);
}

} // namespace

Panel::Panel(Node& parent, std::string name, Size size, Reach reach)
    : Node{parent, std::move(name), coveredBy(reach, parent.bounds())}, sheet{add<Card>(
                                                                            "sheet", bounds().centred(size),
                                                                            CardStyle::flat(theme::paper, 24))} {
    makeCover();
    // Only the picture slides, and not far, so that a quick tap finds the button where it will come to rest.
    animate(
        160ms,
        [this](double share) {
            // At share 0 the sheet is 10 units low, at 0.5 it is 5 low, and at 1 it is in place.
            sheet.setOffset({0, 10 * (1 - share)});
        },
        Ease::Out);
}

Button& Panel::addHeading(std::string title, std::string closeName, Action close, Fill fill, Acts closes) {
    auto& head = sheet.add<Card>("heading", sheet.bounds().topPart(headingHeight), CardStyle::flat(fill, {24, 0}));
    // Leaving 64 free on both sides keeps the title clear of the close button and its box in the
    // middle.
    head.add<Label>("title", head.bounds().inset(headingHeight, 0), std::move(title), TextStyle{21, theme::white});
    const Rect place = head.bounds().rightPart(headingHeight).centred({theme::touchSize, theme::touchSize});
    auto& button = head.add<Button>(std::move(closeName), place, buttons::glass, Icon{"close"});
    actOn(button, closes, close);
    // The action is moved only here, after the button has been given it. In the other order the
    // button would get a moved-from one.
    onKey([close = std::move(close)](Key key) {
        if (key == Key::Back) close();
    });
    return button;
}

// The parent's bounds as seen from the panel. One that starts 66 down, below the top bar, gets a
// rectangle from -66, so the scrim darkens the bar as well.
Rect Panel::inkBounds() const { return parent()->bounds().moved(position() * -1); }

void Panel::paint(Painter& painter) const { painter.fillRect(inkBounds(), 0, theme::scrim); }

// The sheet starts with height 0, since that is known only when all parts have their place.
Dialog::Dialog(Node& parent, std::string name, const Content& content)
    : Panel{parent, std::move(name), {336, 0}, content.reach} {
    constexpr double padding = 22;
    const double width = sheet.box().width - 2 * padding;
    double top = padding;
    // Gives the next box of full width and moves top past it and its gap: take(64, 10) at 22
    // returns a box at 22 and leaves top at 96. Parts that are left out never call it, so they
    // leave no hole.
    const auto take = [&](double height, double gapBelow) {
        return Rect{padding, std::exchange(top, top + height + gapBelow), width, height};
    };

    if (!content.picture.empty()) sheet.add<Picture>("picture", take(64, 10), content.picture);
    if (!content.title.empty()) sheet.add<Label>("title", take(34, 10), content.title, TextStyle{26});
    if (!content.message.empty()) {
        // The height of 260 is only for measuring. The text needs its width first, then its real
        // height is taken from the sheet.
        auto& message = sheet.add<Label>("message", Rect{0, 0, width, 260}, content.message, TextStyle::sentence(17));
        message.setBox(take(message.textBox().height, 14));
    }
    for (const Line& line : content.lines) {
        auto& row = sheet.add<Card>("line", take(40, 6), CardStyle::flat(theme::white, 12));
        const Rect room = row.bounds().inset(14, 0);
        row.add<Label>("caption", room.leftPart(room.width * 0.6), line.caption,
                       TextStyle{15, theme::mutedInk, Align::Left});
        row.add<Label>(line.name, room.rightPart(room.width * 0.4), line.value,
                       TextStyle{20, theme::ink, Align::Right});
    }
    top += 6;
    for (const Choice& choice : content.choices) {
        // Compares addresses to find the first choice, so the loop must go by reference; a copy
        // would never match.
        const ButtonStyle style = &choice == content.choices.data() ? buttons::primary.sized(20) : buttons::plain;
        auto& button = sheet.add<Button>(choice.name, take(54, 10), style, choice.text);
        // Holds its own copy of the choice, because content is only borrowed while the constructor
        // runs.
        const Action choose = [this, choice] {
            if (!choice.staysOpen) remove();
            if (choice.action) choice.action();
        };
        actOn(button, content.acts, choose);
    }
    // The last choice left a gap of 10 below it. Taking that off makes the lower padding 22, like
    // the upper one.
    sheet.setBox(bounds().centred({sheet.box().width, top + padding - 10}));
}

// The first button name goes to resuming, which as the first choice also gets the primary style.
Dialog& askToResume(Node& parent, std::string name, std::vector<Dialog::Line> savedRound, Action resume,
                    Action startAnew, const std::array<std::string, 2>& buttonNames, Acts acts) {
    return parent.add<Dialog>(std::move(name), Dialog::Content{
                                                   .picture = "💾",
                                                   .title = "SAVED GAME",
                                                   .message = "Go on where you left off?",
                                                   .lines = std::move(savedRound),
                                                   .choices = {{buttonNames[0], "CONTINUE", std::move(resume)},
                                                               {buttonNames[1], "NEW GAME", std::move(startAnew)}},
                                                   .acts = acts,
                                               });
}

} // namespace quorbix
