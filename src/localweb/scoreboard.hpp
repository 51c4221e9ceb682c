// The scores that were sent from this device.
#pragma once

#include "platform/storage.hpp"
#include "platform/time.hpp"

#include <optional>

namespace quorbix {

struct SentScore {
    std::string nickname;
    std::int64_t points = 0;
    std::int64_t game = 0;
    Date date;
};

/// Keeps only the scores that some list can still show.
class Scoreboard {
public:
    static constexpr std::size_t listLength = 50;
    static constexpr std::size_t latestLength = 20;

    explicit Scoreboard(Storage& deviceStorage) : storage{deviceStorage} {}

    void add(const SentScore& score);

    /// Of one day or of all time, best first; among equals the earlier stands higher.
    std::vector<SentScore> best(std::int64_t game, std::optional<Date> day);

    /// Newest first, and without the totals, which are no games.
    std::vector<SentScore> latest();

private:
    std::vector<SentScore> read(const std::string& key);
    void write(const std::string& key, const std::vector<SentScore>& scores);
    StoreData& store();

    Storage& storage;
    std::optional<StoreData> loaded; ///< kept, so that the lists work for a run even where nothing can be saved
};

} // namespace quorbix
