// The letters of WORD CAGE, and the cage of three by three that the player lays over them.
#pragma once

#include "games/common/tile_grid.hpp"
#include "games/wordbuild/word_tile.hpp"

namespace quorbix {

/// With no cage, a finger slides a preview about and fixes the cage where it lifts. A tile in the cage then acts
/// when it is pressed, and a tap on one outside it asks for the cage to go.
class CageGrid : public Node {
public:
    struct Handlers {
        Action cageFixed;
        std::function<void(WordTile&)> pressedInside;
        Action tappedOutside;
    };

    CageGrid(Node& parent, Point topLeft, Handlers gridHandlers);

    bool hasCage() const { return cage.has_value(); }
    void releaseCage();
    /// How a tile of the cage looks in the word, and out of it.
    static void mark(WordTile& tile, bool isChosen);

    /// The tile leaves play for good.
    void retire(WordTile& tile);
    /// The tile is out of play while it shrinks, and grows back with a new letter.
    void showNewLetter(WordTile& tile);

private:
    void follow(TouchPhase phase, Cell pressed, Point at);
    void showPreview(std::optional<Cell> touched);
    /// Colours the tiles around a centre; with a fixed cage, also dims the others.
    void showCage(std::optional<Cell> centre);
    void showTile(WordTile& tile, bool isCaged) const;
    Cell takeOff(const WordTile& tile);

    Handlers handlers;
    TileGrid<WordTile*> tiles;
    /// Its centre.
    std::optional<Cell> cage;
    Card& sablona;
    Ref<Card> preview;
};

} // namespace quorbix
