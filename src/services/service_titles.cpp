#include "services/service_titles.hpp"

#include "shell/catalogue.hpp"

#include <map>

namespace quorbix {

std::string serviceTitle(std::int64_t gameMode) {
    static const std::map<std::int64_t, std::string_view> ownTitles{
        {25, "SYNONYMS 1"},   {26, "SYNONYMS 2"},   {27, "SYNONYMS 3"},   {28, "ANTONYMS 1"},   {29, "ANTONYMS 2"},
        {30, "ANTONYMS 3"},   {31, "THE HEARTS 3"}, {32, "THE HEARTS 1"}, {33, "THE HEARTS 2"}, {55, "VIDO RIREZ 1"},
        {56, "VIDO RIREZ 2"}, {57, "VIDO RIREZ 3"}, {94, "W&C CLASSIC"},  {103, "MURPHY LAWS"},
    };
    const auto own = ownTitles.find(gameMode);
    return std::string{own != ownTitles.end() ? own->second : getName(gameMode)};
}

} // namespace quorbix
