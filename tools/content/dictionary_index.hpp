// Packs a list of words into the index that Dictionary maps.
#pragma once

#include "word_list.hpp"

#include <span>
#include <string>

namespace quorbix {

/// The bytes of dictionary.bin. The words must be different and in alphabetical order.
std::string buildDictionaryIndex(std::span<const ListedWord> words);

} // namespace quorbix
