#include "games/common/letter_guess_engine.hpp"

#include "services/store_links.hpp"
#include "ui/effects.hpp"
#include "ui/layout.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr char noLetter = '\0';

constexpr Rect roundBox = band(94, 24);
constexpr Point pointsPlace{top_bar::exit.centre().x + 16, 118};
constexpr Rect shareBox = top_bar::clock.inset(0, -4);
/// From the middle of the stage, which puts the bonus past its right edge.
constexpr double bonusSlide = 215;
constexpr Millis bonusSlideTime = 200ms;

// On the panel that replaces the keys
constexpr Rect headingBox = band(16, 44, 76);
constexpr Rect onlyButtonBox = band(88, 84);
constexpr Rect firstButtonBox = band(70, 64);
constexpr Rect moreBox = band(146, 48);

void addStars(Node& panel) {
    const Rect line = headingBox.inset(-headingBox.height, 0);
    popIn(panel.add<IconView>("star", line.leftPart(line.height), Icon{"star"}, theme::action));
    popIn(panel.add<IconView>("star2", line.rightPart(line.height), Icon{"star"}, theme::action));
}

} // namespace

LetterGuessEngine::LetterGuessEngine(Node& parent, AppShell& appShell, const Rules& settings)
    : GameClip{parent, appShell}, rules{settings}, bc{addBackdrop(*this, colors())}, tfScore{add<Pill>("tf_score",
                                                                                                       top_bar::score,
                                                                                                       Icon{"star"})} {
    bc.setName("bc");
    tfScore.setNumber(0);
    tfScore.setVisible(!isRelaxed());
    addExit("btnEnd").onPress([this] {
        failed(Failure::Exit);
        handOver();
    });
}

std::string LetterGuessEngine::roundText(int number) const {
    return fmt::format("ROUND {}/{}", number, rules.maxLevels);
}

void LetterGuessEngine::showJoke() {
    ++level;
    const Item item = nextItem();
    view.replace(add("item"));
    tfRound = view->add<Label>("tf_round", roundBox, roundText(level), TextStyle{15, theme::white});
    holder = view->add<GuessBoard>(item.hidden, rules.board);
    addLives(item);
    addKeyboard();

    clock = view->add<Clock>(std::string{rules.clockName}, rules.limit, rules.clockFormat);
    clock->onTimeUp([this] { endGame(Failure::Time); });
    if (rules.clockRuns && !isRelaxed()) clock->start();
    itemShown();
}

void LetterGuessEngine::addLives(const Item& item) {
    life = view->add<LivesRow>(item.hearts, top_bar::lives, 1);
    life->setName("life");
    life->setLives(item.lives);
    life->setVisible(!isRelaxed());
    const Rect countBox{life->heart(item.hearts - 1).box().right() + 6, 0, 30, top_bar::lives.height};
    tfLives = life->add<Label>("tf_lives", countBox, "", TextStyle{19, theme::white, Align::Left});
    tfLives->setNumber(item.lives);
}

void LetterGuessEngine::addKeyboard() {
    const auto onLetter = [this](char letter) { writeChar(static_cast<Keyboard&>(*keyb).key(letter), letter); };
    auto& keys = view->add<Keyboard>(onLetter, Keyboard::standardBox, rules.charkeys);
    keys.setName("keyb");
    Button& blank = keys.addBlankKey();
    blank.onPress([this, &blank] { writeChar(blank, noLetter); });
    keyb = keys;
}

Card& LetterGuessEngine::addClue(std::string name, Rect box, std::string text, double textSize) {
    auto& card = view->add<Card>("clue", box, CardStyle::flat(theme::white));
    card.add<Label>(std::move(name), card.bounds().inset(16, 12), std::move(text),
                    TextStyle{.size = textSize, .wraps = true});
    return card;
}

void LetterGuessEngine::writeChar(Button& key, char letter) {
    key.setEnabled(false);
    key.setAlpha(rules.spentKeyAlpha);
    if (!holder->uncover(letter)) return miss();
    hit();
    checkComplete();
}

void LetterGuessEngine::miss() {
    missed();
    shake(*holder);
    if (!isRelaxed()) life->decreaseLife();
    tfLives->setNumber(life->lives());
    if (clock->time() <= rules.missTime) return endGame(Failure::Time);
    if (life->lives() == 0) return endGame(Failure::Lives);
    clock->extend(-rules.missTime);
}

void LetterGuessEngine::checkComplete() {
    if (!holder->isSolved()) return;
    if (isLastItem()) {
        closeItem(&Occasions::lastSolved, "ALL SOLVED!");
    } else {
        closeItem(&Occasions::solved, "SOLVED!");
    }
    solved();
}

void LetterGuessEngine::endGame(Failure cause) {
    closeItem(&Occasions::failed, cause == Failure::Time ? "OUT OF TIME" : "OUT OF LIVES");
    failed(cause);
}

void LetterGuessEngine::closeItem(bool Occasions::*outcome, std::string heading) {
    clock->stop();
    life->dropWarning();
    holder->showJokeComplete();

    Card& panel = keyb.replace(view->add<Card>("keyb", keyb->box(), keyb->cardStyle()));
    const Color ink = outcome == &Occasions::failed ? theme::wrong : theme::right;
    popIn(panel.add<Label>("heading", headingBox, std::move(heading), TextStyle{28, ink}));
    if (rules.stars.*outcome) addStars(panel);

    const bool offersMore = rules.moreGames.*outcome;
    if (offersMore) initMore(shell, panel.add<Button>("btnMore", moreBox, buttons::plain, "MORE GAMES", Icon{"apps"}));
    const Rect box = offersMore ? firstButtonBox : onlyButtonBox;
    if (outcome == &Occasions::solved) {
        panel.add<Button>("btnNext", box, buttons::primary, "NEXT", Icon{"arrow_forward"}).onPress([this] {
            showNext();
        });
        return;
    }
    auto& btnSubmit =
        panel.add<Button>("btnSubmit", box, buttons::primary, isRelaxed() ? "END GAME" : "FINISH", Icon{"flag"});
    btnSubmit.nameCaption("tf");
    btnSubmit.onPress([this] { handOver(); });
}

void LetterGuessEngine::award(Score gain) {
    addScore(gain);
    tfScore.setNumber(std::max<Score>(score(), 0));
    if (gain != 0 && !isRelaxed()) floatPoints(*view, pointsPlace, gain);
}

void LetterGuessEngine::hideScore(std::string textToShare) {
    clock->tween({.x = stageBox.centre().x + bonusSlide}, bonusSlideTime, Ease::Linear,
                 [this, text = std::move(textToShare)] {
                     clock->hide();
                     if (text.empty()) return;
                     auto& btnShare = view->add<Button>("btnShare", shareBox, buttons::glass, "SHARE", Icon{"share"});
                     btnShare.onPress([this, text] { shell.share(std::string{entry.title}, text); });
                 });
}

void LetterGuessEngine::showOnClock(std::string word) {
    clock->setIcon({});
    clock->setStyle(buttons::pill.sized(17));
    clock->setText(std::move(word));
}

} // namespace quorbix
