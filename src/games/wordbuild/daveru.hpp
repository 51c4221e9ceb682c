// DAVERU: a square of tiles is eaten away from its edge, where alone they can be seen and played.
#pragma once

#include "games/common/tile_grid.hpp"
#include "games/wordbuild/word_bar_game.hpp"

namespace quorbix {

class Daveru final : public WordBarGame {
public:
    Daveru(Node& parent, AppShell& appShell);

private:
    struct Piece {
        WordTile* tile;
        Ref<Node> cover; ///< marks the place of the tile for as long as it is hidden
    };

    void addButtons();
    void deal();
    void wordAccepted(const std::vector<WordTile*>& tiles, int combo, Score value) override;
    void updateBoard();
    void uncover(Piece& piece);
    void showRecord(Score value);
    void closeRound();

    bool isEnclosed(Cell cell) const;
    bool isAlone(Cell cell) const;

    TileGrid<Piece> map;
    Score record = 0;
    Label& tfBest;
    FlashTag& tfCombo;
    FlashTag& tfRecord;
};

} // namespace quorbix
