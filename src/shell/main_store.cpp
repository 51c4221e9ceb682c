/*
 * Holds best scores, histories and settings under named and numbered keys in one store. The
 * constructor fills in first values group by group; later, best, total, history and gameID replace
 * unusable values as they read. record and saveProgress are separate, so a round that should count
 * in both needs both calls.
 */
#include "shell/main_store.hpp"

#include "ui/text.hpp"

#include <array>

namespace quorbix {

namespace {

/// Keys came in groups as games were added, and older stores hold only the first few groups.
struct Numbers {
    int first;
    int last;
};

constexpr auto earlyBestGroups = std::to_array<Numbers>({{7, 10}, {11, 15}, {16, 20}, {21, 25}, {26, 37}});
// Histories for the first 37 games form one group, though their scores came in several.
constexpr Numbers earlyHistoryGroup{1, 37};
constexpr auto laterGroups = std::to_array<Numbers>(
    {{38, 43}, {44, 50}, {51, 60}, {61, 70}, {71, 80}, {81, 90}, {91, 99}, {101, 109}, {110, 118}});

void defaultNumbered(Store& store, std::string_view stem, Numbers numbers, const StoreValue& value) {
    // Only the first key is looked at: a store that has g7 is taken to have g8 to g10 as well, so
    // a group must not grow once it is in use.
    if (store.has(numbered(stem, numbers.first))) return;
    for (int number = numbers.first; number <= numbers.last; ++number) store.set(numbered(stem, number), value);
    store.flush();
}

std::string bestKey(Game game) { return numbered("g", numberOf(game)); }
std::string historyKey(Game game) { return numbered("progress", numberOf(game)); }

} // namespace

MainStore::MainStore(Store& store) : values{store} {
    values.defaultGroup({{"page", 1}});
    values.defaultGroup({{"mute", 0}});
    values.defaultGroup({{"g1", 0},
                         {"g2", 0},
                         {"g3", 0},
                         {"g4", 0},
                         {"g5", 0},
                         {"g6", 0},
                         {"total", 0},
                         {"nick", "GUEST"},
                         {"best", 0},
                         {"consent", 0},
                         {"gameID", 230}});

    const StoreValue noRounds = listOf(std::array{0});
    for (const Numbers group : earlyBestGroups) defaultNumbered(values, "g", group, 0);
    defaultNumbered(values, "progress", earlyHistoryGroup, noRounds);
    for (const Numbers group : laterGroups) {
        defaultNumbered(values, "g", group, 0);
        defaultNumbered(values, "progress", group, noRounds);
    }

    values.defaultGroup({{"btnBrowser", 0}});
    values.defaultGroup({{"autoSubmit", 1}});
    values.defaultGroup({{"setHow", 1}, {"setChal", 1}, {"setScreen", 2}});
    values.defaultGroup({{"scoring", 2}});
    values.defaultGroup({{"goversound", 1}});
    values.defaultGroup({{"colorblind", 2}});
}

// A negative number reads as 0, so a score of 0 is never a new best.
Score MainStore::best(Game game) const { return std::max<Score>(values.number(bestKey(game)), 0); }

Score MainStore::total() const { return std::max<Score>(values.number("total"), 0); }

bool MainStore::record(Score score, Game game) {
    // Has to be compared before writing: with a best of 40, a score of 50 becomes the best, while
    // another 40 only adds to the total.
    const bool isNewBest = score > best(game);
    values.set("total", total() + score);
    if (isNewBest) values.set(bestKey(game), score);
    values.flush();
    return isNewBest;
}

std::vector<Score> MainStore::history(Game game) const {
    std::vector<Score> scores = values.numbers(historyKey(game));
    // Keeps the leading 0 when nothing is stored, so a first score of 12 is saved as 0, 12.
    if (scores.empty()) scores.push_back(0);
    return scores;
}

void MainStore::saveProgress(Score score, Game game) {
    std::vector<Score> scores = history(game);
    scores.push_back(score);
    values.set(historyKey(game), listOf(scores));
    values.flush();
}

bool MainStore::isOn(Option setting) const {
    // The last argument puts isOnAtFirst into the stored form, 1 or 2; only a result of 1 means
    // on.
    return values.numberWithin(setting.key, 1, 2, setting.isOnAtFirst ? 1 : 2) == 1;
}

std::int64_t MainStore::gameID() const {
    constexpr std::int64_t beforeItWasStored = 215;
    const std::int64_t stored = values.number("gameID");
    // A stored 230 is returned as it is; a 0 or a negative number becomes 215.
    return stored > 0 ? stored : beforeItWasStored;
}

void MainStore::saveNick(std::string name) {
    values.set("nick", std::move(name));
    values.flush();
}

void MainStore::saveConsent() {
    values.set("consent", 1);
    values.flush();
}

} // namespace quorbix
