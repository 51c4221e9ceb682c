// The sheet on which the words of a round pile up, the newest first, each with its points.
#pragma once

#include "shell/game.hpp"
#include "ui/button.hpp"

namespace quorbix {

/// Their number is "tf_found". Each of those that there is room for is a "word".
class FoundWords : public Card {
public:
    /// The picture shows until the first word comes.
    FoundWords(Node& parent, Rect box, std::string_view picture);

    void append(std::string word, Score points);
    bool contains(std::string_view word) const;
    std::size_t size() const { return entries.size(); }

private:
    struct Entry {
        std::string word;
        Score points;
    };

    void showNewest();
    Card& addChip(const Entry& entry, bool isNewest);

    std::vector<Entry> entries;
    Pill& tfFound;
    Node& list;
};

} // namespace quorbix
