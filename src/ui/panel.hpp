// What opens over a screen: a sheet of paper on a dark scrim, which takes the input meant for all below it.
#pragma once

#include "ui/button.hpp"

namespace quorbix {

class Panel : public Node {
public:
    /// A panel without a way out of its own leaves the top bar, and so the exit, within reach.
    enum class Reach { WholeScreen, BelowTopBar };

    /// A sheet of nearly the whole stage.
    static constexpr Size fullSize{376, 696};
    /// The part of the sheet that `addHeading` takes.
    static constexpr double headingHeight = 64;

    Panel(Node& parent, std::string name, Size size = fullSize, Reach reach = Reach::WholeScreen);

    /// A coloured head with a title, and a close button that the back key presses too.
    Button& addHeading(std::string title, std::string closeName, Action close, Fill fill = theme::shell,
                       Acts closes = Acts::OnPress);

    /// What the panel shows stands on this.
    Card& sheet;

protected:
    void paint(Painter& painter) const override;
    Rect inkBounds() const override;
};

/// A panel that tells something and offers choices, such as a level's end. It is as high as what it holds.
class Dialog : public Panel {
public:
    /// A caption on the left and a value, in a node of this name, on the right.
    struct Line {
        std::string caption;
        std::string value;
        std::string name = "value";
    };

    /// The dialog removes itself before the action runs, unless it is to stay.
    struct Choice {
        std::string name;
        std::string text;
        Action action;
        bool staysOpen = false;
    };

    struct Content {
        std::string_view picture;
        std::string title;
        std::string message;
        std::vector<Line> lines;
        std::vector<Choice> choices; ///< the first is the main action
        Reach reach = Reach::WholeScreen;
        Acts acts = Acts::OnPress; ///< the choices
    };

    Dialog(Node& parent, std::string name, const Content& content);
};

/// Asks whether to go on with a saved round. It covers the exit too, which would wipe that round.
Dialog& askToResume(Node& parent, std::string name, std::vector<Dialog::Line> savedRound, Action resume,
                    Action startAnew, const std::array<std::string, 2>& buttonNames = {"btnContinue", "btnNew"},
                    Acts acts = Acts::OnPress);

} // namespace quorbix
