// The words that people misspell, each with the ways in which they do.
#pragma once

#include "content/library.hpp"
#include "stage/random.hpp"

namespace quorbix {

/// A spelling as the player gets to see it.
struct ShownForm {
    std::string text;
    bool isRight = true;
};

/// All in capitals.
struct SpellingRow {
    std::string right;
    std::vector<std::string> wrong; ///< one or two

    /// The right spelling or the first misspelling.
    const std::string& form(bool isRight) const { return isRight ? right : wrong.front(); }
    /// One of those two, at even odds.
    ShownForm tossForm(Random& random) const;
    /// The same, but a second misspelling is as likely as the first.
    ShownForm tossAnyForm(Random& random) const;
};

using SpellingList = std::vector<SpellingRow>;

SpellingList readSpellings(const Library& library);

} // namespace quorbix
