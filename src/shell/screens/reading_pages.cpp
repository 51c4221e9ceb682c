/*
 * Fills two panels with content from the library's tables. The about page is built once: credits
 * in a column, then a grid of links that grows with what the settings and the rating allow. The
 * notes page shows one row at a time, and showNote replaces the whole note, along with the button
 * that leads to the next one.
 */
#include "shell/screens/reading_pages.hpp"

#include "services/promotion.hpp"
#include "services/store_links.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr Size notesSize{376, 500};
constexpr ButtonStyle linkStyle = buttons::plain.sized(15).inked(theme::shell.bottom);

constexpr Rect strip(double top, double height) { return {14, top, Panel::fullSize.width - 28, height}; }

} // namespace

AboutPage::AboutPage(Node& parent, AppShell& appShell) : Panel{parent, "about"}, shell{appShell} {
    sheet.add<Label>("name", strip(80, 44), "Quorbix 90+ in 1", TextStyle{30});
    sheet.add<Label>("tf_version", strip(124, 24), "Version " QUORBIX_VERSION,
                     TextStyle::sentence(16, theme::mutedInk));
    addCredits();
    addLinks();
}

void AboutPage::addCredits() {
    const Table credits = shell.library.table("shell/credits");
    auto& card = sheet.add<Card>("credits", strip(164, 316), CardStyle::flat(theme::white));
    const std::vector<Rect> places = columnOf(static_cast<int>(credits.size()), card.bounds().inset(18, 16), 6);
    for (std::size_t i = 0; i < credits.size(); ++i) {
        card.add<Label>("caption", places[i].topPart(20), credits[i].at(0),
                        TextStyle{13, theme::shell.top.darker(0.1), Align::Left});
        auto& credit = card.add<Label>("credit", places[i].bottomPart(places[i].height - 20), credits[i].at(1),
                                       TextStyle::sentence(16, theme::ink, Align::Left));
        // Cuts the box to the measured text, so that short credits stay close under their
        // captions.
        credit.setBox(credit.box().topPart(credit.textBox().height));
    }
}

void AboutPage::addLinks() {
    // The strip is widened by 4 on each side because each link is inset by 4, which brings the
    // outer edges back in line. Six places are enough, as at most six links are added.
    const GridLayout grid{strip(490, 198).inset(-4, 0), 2, 3};
    int count = 0;
    Button* lastLink = nullptr;
    const auto addLink = [&](std::string name, std::string text, Icon icon) -> Button& {
        lastLink = &sheet.add<Button>(std::move(name), grid.box(count++).inset(4), linkStyle, std::move(text), icon);
        return *lastLink;
    };
    // The handler keeps a reference to page, so pass it a string that outlives the panel.
    const auto opening = [this](const std::string& page) { return [this, &page] { shell.openLink(page); }; };

    addLink("btnSocial", "FOLLOW US", {"thumb_up"}).onPress(opening(shell.settings.socialPage));
    addLink("btnPictures", "OUR PICTURES", {"photo_camera"}).onPress(opening(shell.settings.picturesPage));
    addLink("btnPolicy", "PRIVACY", {"lock"}).onPress(opening(shell.settings.privacyPage));
    initMore(shell, addLink("btnMore", "MORE GAMES", {"sports_esports"}));
    if (!hasRated(shell)) {
        Button& btnRate = addLink("btnRate", "RATE THE APP", {"star"});
        btnRate.onPress([this, &btnRate] {
            rate(shell);
            btnRate.setText("THANK YOU!");
        });
    }
    // Without a service this button could never lead anywhere.
    if (!shell.settings.promotionServer.empty()) initMoreApps(shell, addLink("btnPhoneMore", "MORE APPS", {"apps"}));

    // A link alone on the last row takes the whole row.
    if (count % 2 == 1) {
        // With five links the last has index 4, and box(5), the empty place beside it, gives the
        // right edge.
        const Rect left = grid.box(count - 1).inset(4);
        lastLink->setBox({left.x, left.y, grid.box(count).inset(4).right() - left.x, left.height});
    }
}

NotesPage::NotesPage(Node& parent, AppShell& shell)
    : Panel{parent, "notes", notesSize}, notes{shell.library.table("shell/notes")} {
    showNote(0);
    if (hasRated(shell)) return;
    // Belongs to the sheet and not to the note, so it stays when showNote replaces the note.
    auto& btnRate = sheet.add<Button>("btnRate", strip(422, 62).leftPart(112), linkStyle, "RATE", Icon{"star"});
    btnRate.onPress([&shell, &btnRate] {
        rate(shell);
        btnRate.hide();
    });
}

void NotesPage::showNote(std::size_t index) {
    // There must be at least one note, and each row needs three cells: picture, title and text.
    const Row& row = notes.at(index);
    note.replace(sheet.add("note"));
    popIn(note->add<Picture>("picture", strip(96, 72), row.at(0)));
    note->add<Label>("title", strip(184, 36), row.at(1), TextStyle{25});
    note->add<Label>("tf_note", strip(226, 150).inset(12, 0), row.at(2), TextStyle::sentence(18));
    note->add<Label>("tf_counter", strip(386, 22), fmt::format("{}/{}", index + 1, notes.size()),
                     TextStyle{15, theme::mutedInk});
    note->add<Button>("btnNext", strip(422, 62).rightPart(224), buttons::primary, "NEXT").onPress([this, index] {
        // Of 12 notes, index 11 shows as 12/12 and leads to 12 % 12 = 0, the first.
        showNote((index + 1) % notes.size());
    });
}

} // namespace quorbix
