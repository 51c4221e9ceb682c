/*
 * Keeps one ranked list for each game and one list of the newest scores, all in a single store
 * that is loaded at first use and then held in memory. Adding a score rewrites the lists it
 * belongs to and saves the store. The ranked lists are sorted when they are written, so best only
 * has to filter and cut them.
 */
#include "localweb/scoreboard.hpp"

#include "localweb/game_numbers.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace quorbix {
namespace {

using std::chrono::days;

constexpr const char* storeName = "device_scores";
constexpr const char* latestKey = "latest";
constexpr Date lastDate = std::chrono::year{9999} / 12 / 31;

std::string keyOf(std::int64_t game) { return fmt::format("g{}", game); }

/// A score is stored as [nickname, points, game, days since 1970].
StoreValue valueOf(const SentScore& score) {
    return StoreValue{
        StoreValue::List{score.nickname, score.points, score.game, score.date.time_since_epoch().count()}};
}

// Gives nothing unless all four cells have the right kind and the day lies between 1970 and
// `lastDate`. The reader then skips that entry and keeps the others.
std::optional<SentScore> scoreOf(const StoreValue& value) {
    const auto* cells = value.list();
    if (!cells || cells->size() != 4) return std::nullopt;
    const auto* nickname = (*cells)[0].text();
    const auto* points = (*cells)[1].number();
    const auto* game = (*cells)[2].number();
    const auto* day = (*cells)[3].number();
    if (!nickname || !points || !game || !day) return std::nullopt;
    if (*day < 0 || *day > lastDate.time_since_epoch().count()) return std::nullopt;
    return SentScore{*nickname, *points, *game, Date{days{*day}}};
}

// The smaller length is taken because resize would otherwise fill a short list up with blank
// scores.
void cut(std::vector<SentScore>& scores, std::size_t length) { scores.resize(std::min(scores.size(), length)); }

/// Those that rank in the list of all time, of today or of yesterday.
std::vector<SentScore> stillListed(const std::vector<SentScore>& ranked, Date today) {
    std::vector<SentScore> kept;
    std::map<Date, std::size_t> placesTaken;
    for (const SentScore& score : ranked) {
        // The list comes best first, so the running count for a date is the score's rank within
        // that day.
        const bool ranksInItsDay = ++placesTaken[score.date] <= Scoreboard::listLength;
        // A score at place 55 that is third of today is kept, while one at place 56 from last week
        // is dropped.
        if (kept.size() < Scoreboard::listLength || (ranksInItsDay && score.date >= today - days{1}))
            kept.push_back(score);
    }
    return kept;
}

} // namespace

void Scoreboard::add(const SentScore& score) {
    auto ranked = read(keyOf(score.game));
    ranked.push_back(score);
    // The new score was put last and the sort is stable, so it lands below older scores with equal
    // points.
    std::ranges::stable_sort(ranked, std::greater{}, &SentScore::points);
    write(keyOf(score.game), stillListed(ranked, score.date));

    // A total still gets a ranked list of its own above, but doesn't enter the latest scores.
    if (isGameNumber(score.game)) {
        auto newest = latest();
        newest.insert(newest.begin(), score);
        cut(newest, latestLength);
        write(latestKey, newest);
    }
    storage.save(storeName, store());
}

std::vector<SentScore> Scoreboard::best(std::int64_t game, std::optional<Date> day) {
    auto ranked = read(keyOf(game));
    // Filtered before the cut: a score of that day may stand below place 50 in the list of all
    // time.
    if (day) std::erase_if(ranked, [&](const SentScore& score) { return score.date != *day; });
    cut(ranked, listLength);
    return ranked;
}

std::vector<SentScore> Scoreboard::latest() { return read(latestKey); }

std::vector<SentScore> Scoreboard::read(const std::string& key) {
    const auto found = store().find(key);
    // A key that is missing, or holds something other than a list, reads as no scores.
    if (found == store().end() || !found->second.list()) return {};

    std::vector<SentScore> scores;
    for (const StoreValue& value : *found->second.list()) {
        if (auto score = scoreOf(value)) scores.push_back(std::move(*score));
    }
    return scores;
}

void Scoreboard::write(const std::string& key, const std::vector<SentScore>& scores) {
    StoreValue::List values;
    for (const SentScore& score : scores) values.push_back(valueOf(score));
    store()[key] = StoreValue{std::move(values)};
}

StoreData& Scoreboard::store() {
    if (!loaded) loaded = storage.load(storeName);
    return *loaded;
}

} // namespace quorbix
