// Small things that several of the shell's panels are made of.
#pragma once

#include "shell/catalogue.hpp"
#include "ui/panel.hpp"

namespace quorbix {

/// White with the shell's ink: for turning pages, and the like.
inline constexpr ButtonStyle pagerStyle{CardStyle::raised(theme::white, 14), theme::shell.bottom};

/// A key handler that answers the back key alone.
std::function<void(Key)> onBack(Action action);

/// "btnHelp", at the left of the panel's heading.
Button& addHelpButton(Panel& panel);

/// The game's emoji on its family's colours.
Card& addGamePicture(Node& parent, std::string name, Rect box, const GameEntry& game);

/// A dark bubble, "btnInfo", that tells of the control in `about` from above it, or from below near the top.
Button& addHint(Node& parent, Rect about, std::string text);

/// Shows which of several tabs is chosen; the looks are "selected" and "unselected".
void markTab(Button& tab, bool isChosen, double textSize);

void renameChild(Node& parent, std::string_view from, const std::string& to);

std::string firstCharacters(const std::string& text, std::size_t count);
std::string withoutLastCharacter(const std::string& text);

/// What stands in place of a list that is on its way, empty, or out of reach.
class ListStatus : public Node {
public:
    /// It begins as "mcLoading".
    ListStatus(Node& parent, Rect listBox);

    /// Its look becomes "failed".
    void showFailure();
    /// It is called "empty" from then on.
    void showEmpty(std::string text);

private:
    Picture& picture;
    Label& label;
};

} // namespace quorbix
