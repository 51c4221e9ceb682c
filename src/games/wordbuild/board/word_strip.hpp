// The word in the making with its value. A press on it sends a valid word, and its button erases any.
#pragma once

#include "games/wordbuild/board/word_tracer.hpp"

namespace quorbix {

class TracedWordStrip : public Card {
public:
    /// The prompt shows while there is no word.
    TracedWordStrip(Node& parent, Rect box, WordTracer& letters, std::string prompt, std::string valueName);

    /// A value of 0 is not shown. The look becomes "open", "valid" or "spent".
    void showWord(WordVerdict verdict, Score value, int doubles = 0);
    /// Says why the word, which is about to be erased, does not count.
    void refuse(WordVerdict verdict);

private:
    WordTracer& tracer;
    Label& tfPrompt;
    Label& tfWord;
    Label& tfValue;
    Button& btnErase;
    IconView& tick;
    Button& tfDouble;
    Ref<Button> refusal;
    bool isValid = false;
};

} // namespace quorbix
