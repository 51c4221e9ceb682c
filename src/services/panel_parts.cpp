#include "services/panel_parts.hpp"

#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

std::function<void(Key)> onBack(Action action) {
    return [action = std::move(action)](Key key) {
        if (key == Key::Back) action();
    };
}

Button& addHelpButton(Panel& panel) {
    const Rect corner{0, 0, Panel::headingHeight, Panel::headingHeight};
    return panel.sheet.add<Button>("btnHelp", corner.centred({theme::touchSize, theme::touchSize}), buttons::glass,
                                   Icon{"help_outline"});
}

Card& addGamePicture(Node& parent, std::string name, Rect box, const GameEntry& game) {
    const double side = std::min(box.width, box.height);
    auto& frame =
        parent.add<Card>(std::move(name), box, CardStyle::flat(fillOf(game.family), std::min(14.0, side / 4)));
    const double pictureSide = std::min(side * 0.72, 72.0);
    frame.add<Picture>("picture", frame.bounds().centred({pictureSide, pictureSide}), game.picture);
    frame.setLook(numbered("g", numberOf(game.game)));
    return frame;
}

Button& addHint(Node& parent, Rect about, std::string text) {
    constexpr double overlap = 4;
    constexpr double margin = 8;
    const ButtonStyle style{CardStyle::flat(theme::ink, theme::pillCorner), theme::white, 13};
    const Size size{textWidth(parent, text, {style.textSize}) + 28, 26};
    const double left =
        std::clamp(about.centre().x - size.width / 2, margin, parent.bounds().width - margin - size.width);
    const double top = about.y < top_bar::height ? about.bottom() + overlap : about.y - size.height + overlap;
    return parent.add<Button>("btnInfo", Rect{left, top, size.width, size.height}, style, std::move(text));
}

void markTab(Button& tab, bool isChosen, double textSize) {
    const Color color = isChosen ? theme::shell.top.darker(0.1) : theme::white;
    tab.setStyle({CardStyle::raised(color, 14), isChosen ? theme::white : theme::ink, textSize});
    tab.setLook(isChosen ? "selected" : "unselected");
}

void renameChild(Node& parent, std::string_view from, const std::string& to) {
    for (const auto& child : parent.children()) {
        if (child->name() == from) child->setName(to);
    }
}

std::string firstCharacters(const std::string& text, std::size_t count) {
    std::vector<std::string> kept = characters(text);
    kept.resize(std::min(kept.size(), count));
    return fmt::format("{}", fmt::join(kept, ""));
}

std::string withoutLastCharacter(const std::string& text) {
    return firstCharacters(text, std::max<std::size_t>(characters(text).size(), 1) - 1);
}

ListStatus::ListStatus(Node& parent, Rect listBox)
    : Node{parent, "mcLoading", listBox.centred({300, 110})}, picture{add<Picture>("picture", bounds().topPart(60),
                                                                                   "⏳")},
      label{add<Label>("text", bounds().bottomPart(36), "LOADING", TextStyle{18, theme::mutedInk})} {}

void ListStatus::showFailure() {
    picture.setEmoji("📡");
    label.setText("CONNECTION FAILED");
    setLook("failed");
    show();
}

void ListStatus::showEmpty(std::string text) {
    picture.setEmoji("🌱");
    label.setText(std::move(text));
    setName("empty");
    show();
}

} // namespace quorbix
