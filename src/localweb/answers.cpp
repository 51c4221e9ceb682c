/*
 * Turns requests into the text replies of the web services, using the scoreboard and the content
 * library. The answer functions read fields through textIn and numberIn, and those that reply with
 * a list gather rows for listReply. No value at all means that the request can't be answered,
 * while an empty text or a list of no rows is a proper reply. What is drawn by chance is seeded by
 * the day or by a constant, so asking again on the same day gives the same reply.
 */
#include "localweb/answers.hpp"

#include "localweb/game_numbers.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <random>

namespace quorbix {
namespace {

using std::chrono::days;

constexpr std::size_t featuredGames = 4;

constexpr std::string_view themesTable = "wordsearch/themes_en";
constexpr std::int64_t dailyPuzzles = 365;
constexpr std::int64_t puzzlesPerPage = 8;
constexpr std::size_t wordsPerPuzzle = 12;

// A missing field reads the same as an empty one.
std::string textIn(const FormFields& fields, std::string_view name) {
    const auto found = fields.find(name);
    return found == fields.end() ? std::string{} : found->second;
}

// The whole text must be a number that fits: "-5" is read, while "", "12a" and "+5" give nothing.
std::optional<std::int64_t> numberIn(const FormFields& fields, std::string_view name) {
    const std::string text = textIn(fields, name);
    const char* end = text.data() + text.size();
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

/// The form of every list: "cant" counts the rows, and each name in a row ends in the row's index.
std::string listReply(const std::vector<Form>& rows, Form reply = {}) {
    // The count goes ahead of any fields that the caller put in `reply`, and the rows follow:
    // "cant", "total", "id0" and so on.
    reply.emplace(reply.begin(), "cant", std::to_string(rows.size()));
    for (std::size_t index = 0; index < rows.size(); ++index) {
        for (const auto& [name, value] : rows[index]) reply.emplace_back(name + std::to_string(index), value);
    }
    return encodeForm(reply);
}

std::string isoText(std::chrono::year_month_day date) {
    return fmt::format("{:04}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

// Counts from 1970, whose first day is 0.
std::uint32_t dayNumber(Date date) { return static_cast<std::uint32_t>(date.time_since_epoch().count()); }

/// Up to `count` different items. The same seed draws the same ones with every standard library.
template <typename Item> std::vector<Item> draw(std::vector<Item> items, std::size_t count, std::uint32_t seed) {
    std::mt19937 generator{seed};
    count = std::min(count, items.size());
    // Step i swaps in one of the items from i onward, so none is drawn twice: of 10 items, the
    // first step picks among 10 and the second among 9. The standard fixes the output of mt19937
    // but not that of std::shuffle or the distributions, hence the plain remainder.
    for (std::size_t i = 0; i < count; ++i) std::swap(items[i], items[i + generator() % (items.size() - i)]);
    items.resize(count);
    return items;
}

std::string latestScores(Scoreboard& scoreboard) {
    std::vector<Form> rows;
    for (const SentScore& score : scoreboard.latest()) {
        rows.push_back({{"nick", score.nickname},
                        {"score", std::to_string(score.points)},
                        {"datum", isoText(score.date)},
                        {"gameMode", std::to_string(score.game)}});
    }
    return listReply(rows);
}

std::string featured(Date today) {
    std::vector<int> games;
    for (int game = 1; game <= lastGameNumber; ++game) {
        if (isGameNumber(game)) games.push_back(game);
    }
    std::vector<Form> rows;
    // The day is the seed, so the choice holds until the date changes.
    for (const int game : draw(games, featuredGames, dayNumber(today)))
        rows.push_back({{"gameMode", std::to_string(game)}});
    return listReply(rows);
}

Form dailyPuzzle(const Table& themes, Date date) {
    // Days in a row take themes in a row: with 100 themes, each comes back after 100 days. The
    // first cell of a theme is its category, and the rest are its words.
    const Row& theme = themes[dayNumber(date) % themes.size()];
    // Seeded by the puzzle's own day, not by today, so a past puzzle keeps its words whenever it
    // is asked for.
    const Row words = draw(Row(theme.begin() + 1, theme.end()), wordsPerPuzzle, dayNumber(date));
    std::string id = isoText(date);
    std::erase(id, '-');
    return {{"id", id},
            {"category", theme.front()},
            {"datum", isoText(date)},
            {"mapcode", fmt::to_string(fmt::join(words, ","))}};
}

} // namespace

WebReply answerSubmit(const FormFields& form, Scoreboard& scoreboard, Date today) {
    const std::string nickname = textIn(form, "nickname");
    const auto points = numberIn(form, "score");
    // A nickname and a score are required, but a missing game becomes 0, which isGameNumber
    // refuses, so such a score stays out of the latest list.
    if (nickname.empty() || !points) return std::nullopt;
    scoreboard.add({nickname, *points, numberIn(form, "gameMode").value_or(0), today});
    return "";
}

WebReply answerScoreList(const FormFields& query, Scoreboard& scoreboard, Date today) {
    const auto game = numberIn(query, "mod");
    if (!game) return std::nullopt;

    std::optional<Date> day;
    // Any other value leaves `day` unset, which asks for the list of all time.
    if (textIn(query, "datum") == "1") day = today;
    if (textIn(query, "datum") == "2") day = today - days{1};

    std::vector<Form> rows;
    for (const SentScore& score : scoreboard.best(*game, day))
        rows.push_back({{"nick", score.nickname}, {"score", std::to_string(score.points)}});
    return listReply(rows);
}

WebReply answerNews(const FormFields& query, Scoreboard& scoreboard, Date today) {
    // The cache-breaker follows a second "?", and so is part of this value.
    const std::string list = textIn(query, "typ");
    if (list.starts_with('1')) return latestScores(scoreboard);
    if (list.starts_with('2')) return featured(today);
    return std::nullopt;
}

WebReply answerChallenges(const Library& library) {
    std::vector<std::string> entries;
    // Cells are joined by "/" and rows by "***": the rows a, b and c, d become "a/b***c/d".
    for (const Row& row : library.table("shell/challenges")) entries.push_back(fmt::to_string(fmt::join(row, "/")));
    return fmt::to_string(fmt::join(entries, "***"));
}

WebReply answerDailyPuzzles(const FormFields& query, const Library& library, Date today) {
    const auto offset = numberIn(query, "s");
    if (!offset || *offset < 0 || !library.has(themesTable)) return std::nullopt;

    // The table keeps kindred themes together. One fixed shuffle parts them, and each still has its turn.
    const Table table = library.table(themesTable);
    // Drawing as many as there are shuffles the whole table. Another seed or another number of
    // rows would give past days other themes.
    const Table themes = draw(table, table.size(), 0);

    std::vector<Form> rows;
    // `age` is in days before today, so offset 0 starts with today's puzzle. Offset 360 gives the
    // five ages 360 to 364, and 365 or more gives no rows. Subtracting the offset, rather than
    // adding the page length to it, can't overflow for a huge offset.
    for (auto age = *offset; age < dailyPuzzles && age - *offset < puzzlesPerPage; ++age)
        rows.push_back(dailyPuzzle(themes, today - days{age}));
    return listReply(rows, {{"total", std::to_string(dailyPuzzles)}});
}

} // namespace quorbix
