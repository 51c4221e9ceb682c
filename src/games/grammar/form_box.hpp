// The box into which one form of a word is typed, and which can show the expected form once it has been judged.
#pragma once

#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

/// Its look is "idle", "active", "right" or "wrong".
class FormBox : public Card {
public:
    enum class Look { Idle, Active, Right, Wrong };

    /// The box is "answer" and its mark "mcTick", each followed by `suffix`. `cell` holds the forms that count as
    /// right, joined by "/".
    FormBox(Node& parent, const std::string& suffix, Rect box, std::string caption, std::string_view cell);

    const std::string& typed() const { return letters; }
    void setTyped(std::string capitals);
    void wear(Look look);
    void setCaption(std::string text) { tfCaption.setText(std::move(text)); }

    bool isRight() const;
    /// Marks the box, and tells whether it is right.
    bool judge();
    /// Shows what was expected, under a tick. False if that has been done before.
    bool reveal();

private:
    void showMark(bool isTick);

    std::string markName;
    std::string expected;
    std::string letters;
    Label& tfCaption;
    Label& tfWord;
    Ref<Node> mark;
    bool revealed = false;
};

} // namespace quorbix
