#include "services/players_editor.hpp"

#include "services/panel_parts.hpp"
#include "services/turn_pages.hpp"
#include "ui/keyboard.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int mostPlayers = 5;
constexpr std::size_t fewestPlayers = 2;
constexpr std::size_t longestName = 10;

constexpr Rect fieldsBox{14, 76, 348, 284};
constexpr Rect countBox{14, 368, 348, 46};
constexpr Rect keyboardBox{0, 412, 376, 196};
constexpr Rect playBox{14, 612, 348, 68};

} // namespace

class PlayerNameField : public Card {
public:
    enum class Mark { Normal, Selected, Duplicate };

    PlayerNameField(Node& parent, int number, Rect box)
        : Card{parent, numbered("f", number), box}, hint{add<Label>(
                                                        "info", face().inset(50, 4), "Tap to enter a name",
                                                        TextStyle::sentence(16, theme::mutedInk, Align::Left))},
          tf{add<Label>("tf", face().inset(50, 4), "", TextStyle{22, theme::ink, Align::Left})},
          mcTick{add<IconView>("mcTick", face().rightPart(50).centred({26, 26}), Icon{}, theme::right)} {
        add<Label>("tf_num", face().leftPart(50), fmt::format("{}.", number), TextStyle{20, theme::mutedInk});
    }

    const std::string& text() const { return tf.text(); }

    void setText(std::string name) {
        tf.setText(std::move(name));
        showState();
    }

    void setMark(Mark next) {
        mark = next;
        showState();
    }

private:
    void showState() {
        constexpr std::array looks{"normal", "selected", "duplicate"};
        constexpr std::array outlines{transparent, theme::shell.top, theme::wrong};
        const auto index = static_cast<std::size_t>(mark);
        const bool isDuplicate = mark == Mark::Duplicate;
        setLook(looks.at(index));
        setCardStyle({.corners = 14, .lip = 3, .outline = outlines.at(index)});
        hint.setVisible(text().empty() && mark != Mark::Selected);
        mcTick.setIcon({text().empty() ? "radio_button_unchecked" : isDuplicate ? "error" : "check_circle"});
        mcTick.setColor(text().empty() ? theme::paperLip : isDuplicate ? theme::wrong : theme::right);
    }

    Label& hint;
    Label& tf;
    IconView& mcTick;
    Mark mark = Mark::Normal;
};

PlayersEditor::PlayersEditor(Node& parent, AppShell& appShell)
    : Panel{parent, "mcPlayers"}, shell{appShell}, names{appShell.store("names")},
      tfCount{sheet.add<Label>("tf_count", countBox.leftPart(180).moved({6, 0}), "",
                               TextStyle{19, theme::ink, Align::Left})} {
    shell.multiplayer = true;
    addHeading("PASS AND PLAY", "btnClose", [this] { closeMe(); });
    addHelpButton(*this).onPress([this] { showHelp(); });
    addKeyboard();
    addFields();
    showCount();

    const ButtonStyle eraseStyle{CardStyle::raised(theme::white, 14), theme::wrong, 14};
    sheet.add<Button>("btnErase", countBox.rightPart(136), eraseStyle, "ERASE ALL", Icon{"delete"}).onPress([this] {
        eraseAll();
    });
    sheet.add<Button>("btnPlay", playBox, buttons::primary, "PLAY", Icon{"play_arrow"}).onPress([this] { playMe(); });
    if (shell.mainStore.values.firstTime("players")) showHelp();
}

void PlayersEditor::addFields() {
    const std::vector<std::string> stored = names.texts("customNames");
    for (const Rect place : columnOf(mostPlayers, fieldsBox, 6)) {
        auto& field = sheet.add<PlayerNameField>(static_cast<int>(fields.size()) + 1, place);
        if (fields.size() < stored.size()) field.setText(firstCharacters(stored[fields.size()], longestName));
        field.onPress([this, &field] { chooseField(field); });
        fields.push_back(&field);
    }
    chooseField(*fields.front());
}

void PlayersEditor::addKeyboard() {
    const auto writeChar = [this](char letter) { write(selected->text() + letter); };
    auto& keyboard = sheet.add<Keyboard>(writeChar, keyboardBox);
    keyboard.addEraseKey([this] { write(withoutLastCharacter(selected->text())); });
    // A real keyboard can also write small letters.
    keyboard.onText([writeChar](std::string_view text) {
        for (const char typed : text) {
            if (std::isalpha(static_cast<unsigned char>(typed)) != 0) writeChar(typed);
        }
    });
}

void PlayersEditor::chooseField(PlayerNameField& chosen) {
    selected = &chosen;
    for (PlayerNameField* field : fields) {
        field->setMark(field == selected ? PlayerNameField::Mark::Selected : PlayerNameField::Mark::Normal);
    }
}

void PlayersEditor::write(const std::string& name) {
    selected->setText(firstCharacters(name, longestName));
    saveNames();
}

std::vector<std::string> PlayersEditor::customNames() const {
    std::vector<std::string> entered;
    for (const PlayerNameField* field : fields) {
        if (!field->text().empty()) entered.push_back(field->text());
    }
    return entered;
}

void PlayersEditor::showCount() {
    const std::size_t count = customNames().size();
    tfCount.setText(fmt::format("{} {}", count, count == 1 ? "PLAYER" : "PLAYERS"));
}

void PlayersEditor::saveNames() {
    names.set("customNames", listOf(customNames()));
    names.flush();
    showCount();
}

void PlayersEditor::eraseAll() {
    for (PlayerNameField* field : fields) field->setText("");
    shell.customScores.clear();
    chooseField(*fields.front());
    saveNames();
}

bool PlayersEditor::markDuplicates() {
    bool found = false;
    for (PlayerNameField* field : fields) {
        const auto isAlike = [field](const PlayerNameField* other) {
            return toUpper(other->text()) == toUpper(field->text());
        };
        if (field->text().empty() || std::ranges::count_if(fields, isAlike) == 1) continue;
        field->setMark(PlayerNameField::Mark::Duplicate);
        found = true;
    }
    return found;
}

void PlayersEditor::playMe() {
    const bool hasDuplicates = markDuplicates();
    if (customNames().size() < fewestPlayers) return showInfo("PLEASE ENTER AT LEAST 2 PLAYERS!");
    if (hasDuplicates) return showInfo("PLEASE ENTER UNIQUE NAMES!");

    shell.customScores.clear();
    for (std::string& name : customNames()) shell.customScores.push_back({std::move(name)});
    shell.currentPlayer = 0;
    Node& holder = add();
    holder.add<TurnPages>(
        shell, [&holder] { holder.remove(); }, closeOnBack());
}

void PlayersEditor::showInfo(std::string message) {
    auto& info = add<Dialog>(
        "info", Dialog::Content{.picture = "👥", .message = std::move(message), .choices = {{"btnClose", "OK", {}}}});
    renameChild(info.sheet, "message", "help");
    info.onKey(closeOnBack());
}

void PlayersEditor::showHelp() {
    add<Dialog>("mcHelp",
                Dialog::Content{
                    .picture = "📲",
                    .title = "PASS AND PLAY",
                    .message = "Enter two to five names. Each player gets one round, then hands the phone on, "
                               "and the highest score wins. These rounds leave your best scores as they are.",
                    .choices = {{"btnClose", "GOT IT", {}}},
                })
        .onKey(closeOnBack());
}

void PlayersEditor::closeMe() {
    shell.multiplayer = false;
    remove();
}

std::function<void(Key)> PlayersEditor::closeOnBack() {
    return onBack([this] { closeMe(); });
}

} // namespace quorbix
