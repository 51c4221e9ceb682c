/*
 * Lays out three groups of settings on one panel, and puts each choice of switch or sound in the
 * shell's main store as it is made. The switches come from a table, so a new row there gives a new
 * switch. The marked sound and the language caption are read back from the shell, not taken from
 * the button pressed.
 */
#include "shell/screens/settings_page.hpp"

#include "services/language.hpp"
#include "services/panel_parts.hpp"
#include "shell/screens/game_over_screen.hpp"
#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr Rect switchesBox{12, 76, 352, 284};
constexpr Rect samplesBox{12, 396, 352, 48};
constexpr Rect languagesBox{9, 478, 358, 206};

struct Toggle {
    std::string_view name;
    std::string_view caption;
    Icon icon;
    Option setting;
};

constexpr auto toggles = std::to_array<Toggle>({
    {"btnPoints", "Offer to submit each score", {"upload"}, option::autoSubmit},
    {"btnHow", "Show how-to screens", {"help_outline"}, option::showHowTo},
    {"btnChal", "Show challenges button", {"flag"}, option::showChallenges},
    {"btnScreen", "Start with screenshots", {"photo_library"}, option::openScreenshots},
    {"btnScoring", "Today's scores first", {"leaderboard"}, option::todaysListFirst},
});

// The caption takes 22 of the 25 above its box: over samplesBox, at 396, it runs from 371 to 393,
// which leaves a gap of 3.
Label& addCaption(Node& sheet, Rect over, std::string text) {
    return sheet.add<Label>("caption", Rect{18, over.y - 25, 340, 22}, std::move(text),
                            TextStyle{14, theme::mutedInk, Align::Left});
}

} // namespace

SettingsPage::SettingsPage(Node& parent, AppShell& appShell, const Action& onSwitch)
    : Panel{parent, "settings"}, shell{appShell} {
    addSwitches(onSwitch);
    addSamples();
    addLanguages();
}

void SettingsPage::addSwitches(const Action& onSwitch) {
    const std::vector<Rect> places = columnOf(toggles.size(), switchesBox, 6);
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const auto& [name, caption, icon, setting] = toggles[i];
        auto& toggle = sheet.add<Switch>(std::string{name}, places[i], std::string{caption}, icon, theme::shell.top,
                                         shell.mainStore.isOn(setting));
        // Holds a copy of `onSwitch`, as the reference need not outlast the constructor. The store
        // is changed first, so that `onSwitch` can find the new setting there.
        toggle.onChange([this, i, onSwitch](bool on) {
            shell.mainStore.turn(toggles[i].setting, on);
            shell.mainStore.values.flush();
            onSwitch();
        });
    }
}

void SettingsPage::addSamples() {
    addCaption(sheet, samplesBox, "GAME-OVER SOUND");
    for (const Rect place : rowOf(endSounds.size(), samplesBox, 8)) {
        // Counted from 1, so button 1 plays `endSounds.at(0)`.
        const std::size_t number = samples.size() + 1;
        samples.push_back(&sheet.add<Button>(numbered("s", number), place, buttons::plain, std::to_string(number),
                                             Icon{"music_note"}));
        samples.back()->onPress([this, number] {
            // Set before `markSample`, which asks the store for the chosen sound.
            shell.mainStore.values.set("goversound", number);
            shell.playSound(endSounds.at(number - 1));
            markSample();
        });
    }
    markSample();
}

void SettingsPage::markSample() {
    // The store's sound must lie between 1 and the number of buttons, or `at` throws; so the first
    // call waits until all the buttons are made.
    for (Button* sample : samples) markTab(*sample, sample == samples.at(shell.mainStore.endSound() - 1), 18);
}

void SettingsPage::addLanguages() {
    const auto showName = [this, &caption = addCaption(sheet, languagesBox, "")] {
        caption.setText("WORD-SEARCH LANGUAGE: " + currentLang(shell).name);
    };
    sheet.add<LanguageButtons>(shell, GridLayout{languagesBox, 6, 4}, showName);
    // The caption was made empty, so it is filled once here.
    showName();
}

} // namespace quorbix
