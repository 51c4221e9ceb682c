// WS ANIMALS, WS FRUITS AND VEGGIES and WS COUNTRIES: mixed names from one list.
#pragma once

#include "games/wordpuzzles/scramble_game.hpp"

namespace quorbix {

struct UnscrambleTopic {
    std::string_view table;
    std::string_view caption;
    Fill sky;
    Color ground;
    std::array<std::string_view, 4> pictures;
};

class Unscramble final : public ScrambleGame {
public:
    Unscramble(Node& parent, AppShell& appShell, const UnscrambleTopic& topic);

private:
    void paintScene(const UnscrambleTopic& topic);
    void nextWord();
    void wordSolved() override;

    Ref<Node> banner;
};

} // namespace quorbix
