// A strip with the word that is being built on the left, and its value on the right.
#pragma once

#include "ui/label.hpp"
#include "ui/layout.hpp"
#include "ui/shapes.hpp"

namespace quorbix {

class ChosenWord;

class WordLine : public Card {
public:
    static constexpr Rect standardBox = band(66, 54, 12);

    explicit WordLine(Node& parent, Rect box = standardBox);

    void show(const ChosenWord& word);
    void setWord(std::string text, std::vector<ColorSpan> colors = {});
    /// A prompt stays until a word takes its place.
    void setPrompt(std::string text) { prompt.setText(std::move(text)); }

    Label& tfWord;
    Label& tfCurrent;

private:
    Label& prompt;
};

} // namespace quorbix
