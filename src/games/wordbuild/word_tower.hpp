// WORD TOWER: words from the top tile of each column dig the tower down, unless they make a colour combo.
#pragma once

#include "games/wordbuild/saved_tower.hpp"
#include "games/wordbuild/tower_tile.hpp"
#include "games/wordbuild/word_bar_game.hpp"

namespace quorbix {

class WordTower final : public WordBarGame {
public:
    WordTower(Node& parent, AppShell& appShell);

private:
    void addButtons();
    void generateFirst();
    void build(const SavedTower& tower);
    void saveAndLeave();
    void showHelp();

    void wordChanged() override;
    void wordAccepted(const std::vector<WordTile*>& tiles, int combo, Score value) override;
    void dig(TowerTile& tile);
    /// By the other open tiles, steers towards two or three vowels.
    char letterFor(const TowerTile& tile) const;
    void skip();
    void setSkips(int count);

    std::vector<TowerTile*> openTiles() const;
    int tilesLeft() const;

    /// The tiles that are left, each column from the bottom up to its open tile.
    std::array<std::vector<TowerTile*>, SavedTower::columnCount> columns;
    int skips = 0;
    Button& btnMix;
    Button& btnSave;
};

} // namespace quorbix
