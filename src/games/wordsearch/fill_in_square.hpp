// A square of a fill-in: a hollow while it is empty, and a tile once it has a letter.
#pragma once

#include "ui/label.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

class FillInSquare final : public Card {
public:
    enum class Role { Plain, Given, Chosen, Solved };

    FillInSquare(Node& parent, std::string name, Rect box);

    void set(const std::string& text, Role role);

    Description describe() const override;

private:
    Label& letter;
};

} // namespace quorbix
