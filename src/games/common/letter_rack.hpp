// Letter tiles that fly from their homes to a row of slots when pressed, and back when pressed again.
#pragma once

#include "ui/tile.hpp"

namespace quorbix {

/// The tiles are "L1", "L2" and so on, in the order of the letters; the slots are "w1", "w2" and so on.
/// Where a tile belongs is state, and every flight aims there, so no order of presses can tangle them.
class LetterRack : public Node {
public:
    struct Layout {
        std::vector<Rect> homes; ///< one for each letter
        std::vector<Rect> slots; ///< as many as the longest word has letters
        Color socketColor = theme::well;
    };

    enum class Move {
        Added,
        TakenBack,
        SentHome, ///< a tile on its way home was pressed, which changes nothing
    };

    LetterRack(Node& parent, std::string_view letters, Layout places);

    /// Called after a press on a tile. A press that would make the word too long is ignored.
    void onMove(std::function<void(Move)> handler) { moved = std::move(handler); }

    std::string word() const;
    /// The numbers, from 0, of the word's tiles in slot order.
    const std::vector<std::size_t>& wordTiles() const { return laid; }

    /// Sends every tile home.
    void eraseWord();
    /// Gives the tiles new homes by chance.
    void shuffle();
    /// Gives tile i the home numbered `homes[i]`. A tile of the word goes there when it leaves the word.
    void moveHomes(const std::vector<std::size_t>& homes);

    std::size_t size() const { return pieces.size(); }
    std::size_t homeOf(std::size_t tileNumber) const { return pieces.at(tileNumber).home; }
    Tile& tile(std::size_t number) const { return *pieces.at(number).tile; }
    Card& slot(std::size_t number) const { return *sockets.at(number); }

private:
    enum class Place { Home, Word, Returning };

    struct Piece {
        Tile* tile;
        std::size_t home;
        Place place = Place::Home;
    };

    void typeLetter(std::size_t number);
    void sendHome(std::size_t number, Millis time);
    void lineUpWord();

    Layout layout;
    std::vector<Card*> sockets;
    std::vector<Piece> pieces;
    std::vector<std::size_t> laid;
    std::function<void(Move)> moved;
};

} // namespace quorbix
