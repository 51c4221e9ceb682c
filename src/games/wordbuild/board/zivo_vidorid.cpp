/*
 * Plays a timed round on a letter board that can be left and taken up again. The constructor tries
 * to load a saved round; if there is none it deals and counts in, otherwise it asks the player
 * first. Both answers lead to startPlay, the one through initGame with the loaded field, the other
 * through startAnew with a new deal. saveRound and loadRound have to agree on the order of the
 * saved list.
 */
#include "games/wordbuild/board/zivo_vidorid.hpp"

namespace quorbix {

namespace {

constexpr FieldRules rules{.gaps = FieldRules::Gaps::Refill, .doubles = 2, .wordsCountOnce = true};
constexpr Seconds roundTime = 180s;
constexpr StartCountdown::Timing intro{{25ms, 600ms, 1225ms}, 1850ms};
// The same steps as intro, each 25 ms sooner, so that 1850 ms becomes 1825 ms.
constexpr StartCountdown::Timing introAfterDialog{{0ms, 575ms, 1200ms}, 1825ms};

/// The saved list is the board, then the words that have been played.
constexpr SavedBoard::Keys keys{"wordconnect", "wordconnect_score", "wordconnect_freshsave"};
constexpr std::string_view limitKey = "wordconnect_limit";

} // namespace

ZivoVidorid::ZivoVidorid(Node& parent, AppShell& appShell)
    : LetterBoardGame{parent, appShell, {.rules = rules, .hasTotal = true}}, saved{*this, keys},
      prepinac{
          add<Button>("prepinac", statusBox.leftPart(theme::touchSize), buttons::glass, Icon{"brightness_medium"})},
      tfFound{add<Pill>("tf_found", top_bar::score.moved({0, statusBox.y - top_bar::exit.y}), Icon{"done_all"})} {
    setName("game4");
    addClock(roundTime);
    prepinac.onPress([this] { setBc(background == 1 ? 2 : 1); });
    setBc(2);
    saved.addButton(statusBox.rightPart(statusBox.right() - top_bar::clock.x), [this] { return saveRound(); });
    tfFound.setNumber(0);
    addBlocker();

    if (!loadRound()) {
        startAnew(intro);
        return;
    }
    // By now loadRound has filled the field and set the clock, which is why the time left can be
    // read from the clock before the player has answered.
    offerSavedRound(
        {{"SCORE", std::to_string(saved.score())}, {"TIME LEFT", clock->text()}}, [this] { initGame(); },
        [this] {
            saved.discard();
            liftBlocker();
            startAnew(introAfterDialog);
        });
}

void ZivoVidorid::setBc(int number) {
    background = number;
    bc.setCardStyle(CardStyle::flat(number == 1 ? theme::arcade : colors(), 0));
    bc.setLook(std::to_string(number));
    prepinac.setLook(std::to_string(number));
}

void ZivoVidorid::startAnew(StartCountdown::Timing timing) {
    // A saved round that was turned down has already changed the clock, so the full time is set
    // again.
    clock->set(roundTime);
    deal(rules.rows);
    countIn(timing, [this] {
        playSound(Sound::ComboSound, 1, 0, 70ms);
        startPlay();
    });
}

void ZivoVidorid::initGame() {
    setScore(saved.score());
    tfFound.setNumber(std::ssize(field.playedWords()));
    // The field was filled while loading; the board is brought into line with it only when the
    // player chooses to go on.
    board.followField();
    saved.allowSaving(true);
    startPlay();
}

void ZivoVidorid::wordPlayed(const std::string& /*word*/) {
    tfFound.setNumber(std::ssize(field.playedWords()));
    saved.allowSaving(true);
}

StoreValue ZivoVidorid::saveRound() {
    saved.values.set(limitKey, clock->time().count());
    std::vector<std::string> texts = field.playedWords();
    // The board goes in front of the words, where loadRound takes the first text as the board and
    // the rest as words.
    texts.insert(texts.begin(), field.text());
    return listOf(texts);
}

bool ZivoVidorid::loadRound() {
    const std::vector<std::string> texts = saved.values.intactTexts(keys.board);
    const Seconds limit{saved.values.number(limitKey)};
    // Everything that can be checked without the field is checked first, so a save with no score,
    // no texts, or a time of 0 s or over 180 s leaves the field as it was. The clock is set only
    // once the field has loaded.
    if (saved.score() == 0 || texts.empty() || limit <= 0s || limit > roundTime) return false;
    if (!field.load(texts.front(), {texts.begin() + 1, texts.end()})) return false;
    clock->set(limit);
    return true;
}

} // namespace quorbix
