#include "games/wordpuzzles/piece_puzzles.hpp"

#include "ui/text.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr int decoyWords = 2;
constexpr std::string_view gapInTable = "___";
constexpr std::string_view gapOnScreen = "__";

/// Two or three letters to a piece; the last takes what is left.
void cutInto(std::vector<std::string>& pieces, std::string_view word, Random& random) {
    for (std::size_t at = 0; at < word.size(); at += pieces.back().size())
        pieces.push_back(toUpper(word.substr(at, random.between(2, 3))));
}

std::string fillGap(std::string sentence, std::string_view filling) {
    return toUpper(sentence.replace(sentence.find(gapInTable), gapInTable.size(), filling));
}

/// The answer is blanked wherever it stands as a word, not only in the table's gap, so that it is not given away.
std::string blankAnswer(std::string_view sentence, std::string_view answer) {
    std::vector<std::string> words = split(toUpper(sentence), " ");
    for (std::string& word : words) {
        if (word == gapInTable || word == answer) word = gapOnScreen;
    }
    return fmt::to_string(fmt::join(words, " "));
}

} // namespace

PiecePuzzle brokenSentence(Deck<Row>& sentences, Random& /*random*/) {
    std::string sentence = toUpper(sentences.draw().at(0));
    sentence.insert(sentence.size() - 1, " ");
    return {.expected = split(sentence, " ")};
}

PiecePuzzle brokenWord(Deck<Row>& definitions, Random& random) {
    const Row row = definitions.draw();
    PiecePuzzle puzzle{.prompt = toUpper(row.at(1)), .solvedPrompt = toUpper(row.at(1))};
    cutInto(puzzle.expected, row.at(0), random);
    for (int i = 0; i < decoyWords; ++i) cutInto(puzzle.decoys, definitions.draw().at(0), random);
    return puzzle;
}

PiecePuzzle missingPreposition(Deck<Row>& sentences, Random& /*random*/) {
    const Row row = sentences.draw();
    const std::string answer = toUpper(row.at(1));
    PiecePuzzle puzzle{
        .expected = {answer}, .prompt = blankAnswer(row.at(0), answer), .solvedPrompt = fillGap(row.at(0), answer)};
    for (std::size_t cell = 2; cell < row.size(); ++cell) puzzle.decoys.push_back(toUpper(row[cell]));
    return puzzle;
}

} // namespace quorbix
