/*
 * Keeps the game's progress as plain numbers under string keys. One number per level tells both
 * whether the level was finished and its best bonus: negative values are marks, the rest are
 * bonuses. Readers clamp those marks away, and each finish or switch is flushed at once.
 */
#include "games/wordsearch/ws150_store.hpp"

#include "ui/text.hpp"

namespace quorbix {

namespace {

constexpr Score neverFinished = -1;
constexpr Score finishedWithoutBonus = -2;
constexpr Score firstFinishPoints = 50;

std::string keyOf(int level) { return numbered("level", level); }

} // namespace

Ws150Store::Ws150Store(Store& store) : values{store} {
    std::vector<std::pair<std::string, StoreValue>> levels{{"maxlevel", maxLevel}, {"total", 0}};
    for (int level = 0; level <= maxLevel; ++level) levels.emplace_back(keyOf(level), neverFinished);
    values.defaultGroup(levels);
    for (const char* key : {"bg", "page", "relax"}) values.defaultGroup({{key, 1}});
}

// A level finished while relaxed holds -2, so it counts as finished although its best bonus reads
// 0.
bool Ws150Store::isFinished(int level) const { return values.number(keyOf(level), neverFinished) != neverFinished; }

Score Ws150Store::bestBonus(int level) const { return std::max<Score>(values.number(keyOf(level)), 0); }

// Level 15 gives 15 / 15 + 1 = page 2; level 150 gives 11, which setPage clamps to 10.
void Ws150Store::saveDone(int level, int bonus) {
    // The page of the next level.
    setPage(level / levelsPerPage + 1);
    if (!isFinished(level)) {
        values.set("total", total() + firstFinishPoints);
        values.set(keyOf(level), finishedWithoutBonus);
    }
    if (!isRelaxed()) {
        values.set("total", total() + bonus);
        values.set(keyOf(level), std::max<Score>(bonus, bestBonus(level)));
    }
    values.flush();
}

void Ws150Store::toggle(std::string_view key) {
    values.set(key, values.number(key) == 2 ? 1 : 2);
    values.flush();
}

} // namespace quorbix
