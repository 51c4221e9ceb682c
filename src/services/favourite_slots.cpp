/*
 * Draws five slots, each tied to a game number in the store, and turns a tap into either a save or
 * a start. Which of the two it is depends on `unsaved`: while it holds a game, saveMe writes that
 * game to the tapped slot; once it is empty, a tap starts what the slot holds. The cards keep no
 * game of their own, so after a save setSlots rebuilds them from the store.
 */
#include "services/favourite_slots.hpp"

#include "services/panel_parts.hpp"
#include "services/service_titles.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int slotCount = 5;
constexpr Size sheetSize{376, 560};
constexpr Rect infoBox{20, 74, 336, 56};
constexpr Rect slotsBox{14, 138, 348, 406};
constexpr Color emptyInk{0x999999};

std::string keyOf(int number) { return numbered("s", number); }

} // namespace

FavouriteSlots::FavouriteSlots(Node& parent, AppShell& appShell, std::optional<Game> gameToSave)
    : Panel{parent, "mcSlots", sheetSize}, shell{appShell}, values{appShell.store("slotss")}, unsaved{gameToSave},
      info{sheet.add<Label>("info", infoBox, "", TextStyle::sentence(17))}, slots{sheet.add()} {
    // The key "s1" stands for all five: if it is there, the stored slots are left as they are. 0
    // marks an empty slot.
    if (!values.has(keyOf(1))) {
        for (int number = 1; number <= slotCount; ++number) values.set(keyOf(number), 0);
    }
    addHeading("FAVOURITES", "btnExit", [this] { hide(); });
    unsaved ? showInfo("save", fmt::format("Choose a slot for {}.", serviceTitle(numberOf(*unsaved))))
            : showInfo("play", "Tap a game to start it.");
    setSlots();
    hide();
}

bool FavouriteSlots::holdsAGame() const {
    for (int number = 1; number <= slotCount; ++number) {
        if (values.number(keyOf(number)) > 0) return true;
    }
    return false;
}

void FavouriteSlots::setSlots() {
    slots.removeChildren();
    int number = 0;
    for (const Rect place : columnOf(slotCount, slotsBox, 8)) addSlot(++number, place);
}

void FavouriteSlots::addSlot(int number, Rect box) {
    const std::int64_t gameMode = values.number(keyOf(number));
    auto& slot = slots.add<Card>(keyOf(number), box, CardStyle::raised(theme::ink));
    const Rect face = slot.face();
    const Rect corner = face.leftPart(face.height).inset(9);

    if (const std::optional<Game> game = gameByNumber(gameMode)) {
        addGamePicture(slot, "bc", corner, entryOf(*game));
        slot.add<IconView>("icon", face.rightPart(52).centred({28, 28}), Icon{unsaved ? "swap_horiz" : "play_arrow"},
                           theme::action);
    } else {
        slot.add<Button>("bc", corner, buttons::glass.sized(22), std::to_string(number));
    }
    // The title starts 4 past the square corner and ends 48 from the right edge. The icon, 28 wide
    // in a strip of 52, starts 40 from that edge, which leaves 8 between them.
    slot.add<Label>("tf", Rect{face.height + 4, 0, face.width - face.height - 52, face.height},
                    gameMode == 0 ? "EMPTY SLOT" : serviceTitle(gameMode),
                    TextStyle{19, gameMode == 0 ? emptyInk : theme::white, Align::Left});
    slot.onPress([this, number] { saveMe(keyOf(number)); });
}

void FavouriteSlots::saveMe(const std::string& key) {
    if (!unsaved) {
        // If the stored number belongs to no game, the tap does nothing.
        if (const std::optional<Game> game = gameByNumber(values.number(key))) shell.playFromSaved(*game);
        return;
    }
    values.set(key, numberOf(*unsaved));
    values.flush();
    // This comes before setSlots, which reads `unsaved` to pick the icon: the rebuilt slots show
    // the play arrow, and the next tap starts a game instead of overwriting a slot.
    unsaved.reset();
    showInfo("saved", "Saved! Start it from here, or with the heart on the menu.");
    setSlots();
}

void FavouriteSlots::showInfo(std::string look, std::string text) {
    info.setLook(std::move(look));
    info.setText(std::move(text));
}

} // namespace quorbix
