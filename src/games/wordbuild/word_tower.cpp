/*
 * Runs a tower of tiles that is dug from the top down, in which only the top tile of each column
 * is open and can be tapped. Each column is a vector that ends with its open tile, and dealing,
 * digging, skipping and saving all rely on that order. A fresh round is written as a SavedTower
 * and goes through build, just as a loaded one does. Accepted words either dig their tiles away
 * or, with a combo, give them new letters.
 */
#include "games/wordbuild/word_tower.hpp"

#include "games/common/letters.hpp"
#include "ui/effects.hpp"
#include "ui/panel.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

using word_controls::toolStep;

constexpr int rowCount = SavedTower::rowCount;
constexpr int leastVowels = 2;
constexpr int mostVowels = 3;
// The least and the most are both 2, so the first row has exactly two vowels, with Y counted as
// one.
constexpr DealRules firstRow{SavedTower::columnCount, 2, 2, BandLetter::Q, isVowelOrY};
/// With no more tiles than this, a skip deals any letters.
constexpr int lastTiles = 10;
constexpr Score clearanceBonus = 500;
constexpr Millis helpSlideTime = 500ms;
constexpr double pointsRise = 80;
constexpr WordBar::Settings bar{.slots = SavedTower::columnCount, .slotWidth = 48, .pulseScale = 1.1};

} // namespace

WordTower::WordTower(Node& parent, AppShell& appShell)
    : WordBarGame{parent, appShell, bar, TowerTile::mark},
      btnMix{add<Button>("btnMix", toolsBox.inset(1.5 * toolStep, 0).moved({toolStep / 2, 0}), buttons::plain, "",
                         Icon{"autorenew"})},
      btnSave{addToolButton(*this, "btnSave", toolsBox.rightPart(word_controls::toolWidth), {"save"},
                            [this] { saveAndLeave(); })} {
    addButtons();
    openCurtain(*this);

    const auto saved = shell.isSoloRound() ? loadWordTower(shell.savedGames.values) : std::nullopt;
    if (!saved) {
        generateFirst();
        return;
    }
    // The tower is copied because saved ends with the constructor, before the player has answered.
    const auto loadGame = [this, tower = *saved] {
        build(tower);
        btnSave.show();
    };
    offerSavedRound(*this, saved->score, loadGame, [this] {
        discardWordTower(shell.savedGames.values);
        generateFirst();
    });
}

void WordTower::addButtons() {
    btnSubmit.onRelease([this] { handOver(); });
    btnHide.onPress([this] {
        playSound(Sound::clickSound);
        showPoints(!showsPoints);
    });
    addToolButton(*this, "btnHelp", btnHide.box().moved({toolStep, 0}), {"help_outline"}, [this] { showHelp(); });
    btnMix.nameCaption("tf_skip");
    btnMix.onPress([this] { skip(); });
    btnSave.hide();
    setSkips(SavedTower::mostSkips);
    showPoints(true);
}

void WordTower::generateFirst() {
    SavedTower tower;
    const std::string letters = randomLetters(random(), firstRow);
    for (std::size_t col = 0; col < letters.size(); ++col) tower.columns[col] = {0, letters[col], randomSuit(random())};
    build(tower);
}

// Fills the columns from the bottom row up, so that the highest tile left comes last and is the
// one opened. With gone at 3, rows 0 to 2 are left out and the tile in row 3 opens. It only adds
// tiles, so the columns must be empty before.
void WordTower::build(const SavedTower& tower) {
    constexpr GridLayout grid{boardBox, SavedTower::columnCount, rowCount};
    for (int col = 0; col < grid.cols; ++col) {
        const SavedTower::Column& plan = tower.columns.at(col);
        std::vector<TowerTile*>& column = columns.at(col);
        for (int row = rowCount - 1; row >= plan.gone; --row) {
            column.push_back(&holder.add<TowerTile>(Cell{col, row}, grid));
        }
        if (column.empty()) continue;
        TowerTile& tile = *column.back();
        tile.setSuit(plan.suit);
        tile.open(plan.letter, [this, &tile] { tapTile(tile); });
    }
    setScore(tower.score);
    setSkips(tower.skips);
    showPoints(true);
}

void WordTower::saveAndLeave() {
    SavedTower tower{.score = score(), .skips = skips};
    // Every column starts out as fully dug, since openTiles names no tile for an empty one. For
    // the others, the row of the open tile equals the number of rows gone above it, which is what
    // build expects.
    tower.columns.fill({.gone = rowCount});
    for (const TowerTile* tile : openTiles()) {
        tower.columns.at(tile->cell.col) = {tile->cell.row, tile->letter(), tile->suit()};
    }
    saveWordTower(shell.savedGames.values, tower);
    leaveToMenu();
}

void WordTower::showHelp() {
    auto& panel = add<Panel>("howto", Size{352, 470});
    Card& sheet = panel.sheet;
    sheet.add<Label>("title", sheet.bounds().topPart(76), "HOW TO PLAY", TextStyle{26});
    Rect line{20, 76, 312, 84};
    for (const Row& row : library().table(fmt::format("help/{}", numberOf(entry.game)))) {
        // Rows of the table hold an icon's name and a rule. Picture rows are passed over before
        // the line moves down, so they leave no gap.
        if (row.at(0) == "picture") continue;
        sheet.add<IconView>("icon", line.leftPart(28), Icon{row[0]}, colors().top);
        sheet.add<Label>("rule", line.rightPart(line.width - 42), row.at(1),
                         TextStyle::sentence(16, theme::ink, Align::Left));
        line = line.moved({0, line.height});
    }
    sheet.add<Label>("hint", sheet.bounds().bottomPart(56), "TAP TO CLOSE", TextStyle{14, theme::mutedInk});
    panel.onPress([&panel, &sheet] {
        // A second tap during the slide would start another one, so the panel stops taking touches
        // first.
        panel.setTouchable(false);
        sheet.tween({.y = -sheet.box().height}, helpSlideTime, Ease::Linear, [&panel] { panel.remove(); });
    });
}

void WordTower::wordChanged() {
    // The test for an empty word has to come first, as back() needs at least one tile.
    for (TowerTile* tile : openTiles()) tile->mcX.setVisible(!word.isEmpty() && word.tiles().back() == tile);
}

// Without a combo each tile is dug away; with one it stays and gets a new letter. The tiles are
// handled one by one, so each new letter already takes account of those before it.
void WordTower::wordAccepted(const std::vector<WordTile*>& tiles, int combo, Score /*value*/) {
    for (WordTile* used : tiles) {
        auto& tile = dynamic_cast<TowerTile&>(*used);
        // The points are worked out before the tile is changed, as renew replaces the letter they
        // come from. A letter of 4 points in a combo of 3 shows 12.
        const Score points = Score{tile.points()} * combo;
        combo == 1 ? dig(tile) : tile.renew(letterFor(tile));
        risePoints(*this, "scoreLetter", tile.centre(), points, pointsRise);
    }
    playSound(combo == 1 ? Sound::bombSound : Sound::ComboSound);
    if (combo > 1) playSound(Sound::StoneHit);
    btnSave.setVisible(!shell.multiplayer);
    if (tilesLeft() == 0) celebrateClearance(clearanceBonus);
}

// The tile must be the last of its column, because pop_back removes whichever is there. Taking it
// out first makes the one below the open tile, which letterFor then leaves out of its count.
void WordTower::dig(TowerTile& tile) {
    std::vector<TowerTile*>& column = columns.at(tile.cell.col);
    column.pop_back();
    shrinkAway(tile);
    if (column.empty()) return;
    scatterDebris(*this, tile.centre(), colorOf(tile.suit()));
    TowerTile& below = *column.back();
    below.open(letterFor(below), [this, &below] { tapTile(below); });
}

// Keeps the open row fit for words by counting the vowels on the other open tiles. With 0 or 1 it
// gives a vowel or Y, with 4 or more a consonant, and with 2 or 3 any letter.
char WordTower::letterFor(const TowerTile& tile) const {
    const auto vowels = std::ranges::count_if(
        openTiles(), [&](const TowerTile* other) { return other != &tile && isVowelOrY(other->letter()); });
    if (vowels < leastVowels) return random().pick(std::string_view{"AEIOUY"});
    return vowels > mostVowels ? randomConsonant(random()) : getLetteren(random(), BandLetter::Q);
}

void WordTower::skip() {
    playSound(Sound::clickSound);
    // The word goes first, so that none of its tiles gets another letter while it is chosen.
    clearWord();
    playSound(Sound::StoneHit);
    setSkips(skips - 1);

    const std::vector<TowerTile*> tiles = openTiles();
    if (tiles.empty()) return;
    mcCombo.setLook("new");
    mcCombo.flash("NEW LETTERS!");
    const auto count = static_cast<int>(tiles.size());
    // With 11 tiles left the deal has two or three vowels; with 10 it may have from none to
    // nothing but vowels.
    const std::string letters = randomLetters(
        random(), tilesLeft() > lastTiles ? DealRules{count, leastVowels, mostVowels} : DealRules{count, 0, count});
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->renew(letters[i]);
}

void WordTower::setSkips(int count) {
    skips = count;
    btnMix.setText(fmt::format("SKIPS {}", skips));
    // The button is gone at zero, so skip can't take the count below it.
    btnMix.setVisible(skips > 0);
}

// Goes from left to right and leaves out empty columns, so a place in the result is not a column
// number. Use cell.col for that.
std::vector<TowerTile*> WordTower::openTiles() const {
    std::vector<TowerTile*> tiles;
    for (const auto& column : columns) {
        if (!column.empty()) tiles.push_back(column.back());
    }
    return tiles;
}

int WordTower::tilesLeft() const {
    int count = 0;
    for (const auto& column : columns) count += static_cast<int>(column.size());
    return count;
}

} // namespace quorbix
