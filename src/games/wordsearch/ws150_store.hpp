// What W-S 150 keeps: its total, the best bonus of each level, and its switches.
#pragma once

#include "shell/game.hpp"
#include "shell/store.hpp"

namespace quorbix {

class Ws150Store {
public:
    static constexpr int maxLevel = 150;
    static constexpr int levelsPerPage = 15;
    static constexpr int totalPages = maxLevel / levelsPerPage;

    /// Gives the missing keys their first values.
    explicit Ws150Store(Store& store);

    Score total() const { return std::max<Score>(values.number("total"), 0); }
    bool isFinished(int level) const;
    Score bestBonus(int level) const;
    void saveDone(int level, int bonus);

    int page() const { return values.numberWithin("page", 1, totalPages, 1); }
    /// Not flushed.
    void setPage(int number) { values.set("page", std::clamp(number, 1, totalPages)); }

    bool isDark() const { return values.number("bg") == 2; }
    bool isRelaxed() const { return values.number("relax") == 2; }
    void switchBackground() { toggle("bg"); }
    void switchRelax() { toggle("relax"); }

private:
    void toggle(std::string_view key);

    Store& values;
};

} // namespace quorbix
