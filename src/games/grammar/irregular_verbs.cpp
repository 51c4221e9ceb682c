/*
 * Asks for two forms of a verb at once, each in its own box, and judges both with a single check.
 * Until then a press on a box chooses where the keys write; afterwards it uncovers the expected
 * form. Each wrong form costs a life, and the time bonus is paid only if both are right. In relax
 * mode no lives are lost, so the exit button is what ends the game.
 */
#include "games/grammar/irregular_verbs.hpp"

#include "games/common/counted_lives.hpp"
#include "games/grammar/typed_forms.hpp"
#include "ui/layout.hpp"

namespace quorbix {

namespace {

constexpr int livesAtStart = 5;
constexpr Score rightPoints = 10;
constexpr Score wrongCost = 5;

/// The forms asked for, which follow the base form in a row.
constexpr std::array formNames{"PAST SIMPLE", "PAST PARTICIPLE"};

constexpr Rect boxesArea = band(270, 158);

class IrregularVerbs final : public TypedForms {
public:
    IrregularVerbs(Node& parent, AppShell& appShell)
        : TypedForms{parent,
                     appShell,
                     {.table = "grammar/irregular_verbs",
                      .caption = "THE PAST FORMS OF ...",
                      .limit = 180s,
                      .laterBonus = 60,
                      .charkeys = Keyboard::alphabeticalKeys}},
          life{add<CountedLives>(livesAtStart, livesAtStart)} {
        life.setVisible(!getRelax());
        start();
    }

private:
    // Begins again at 1 once the table has been gone through: with 40 rows, the 41st word gives 40
    // % 40 + 1 = 1.
    std::string counter() const override { return std::to_string((wordsShown - 1) % rows.size() + 1); }

    void endGame() override { getRelax() ? leaveToMenu() : handOver(); }

    std::string initWord(const Row& row) override {
        const std::vector<Rect> places = columnOf(2, boxesArea, 8);
        for (std::size_t i = 0; i < forms.size(); ++i) {
            // Cell 0 of the row is the base form, so form i stands in cell i + 1, while its name
            // is at i.
            forms[i] = &boxes->add<FormBox>(std::to_string(i + 1), places[i], formNames[i], row[i + 1]);
            // The press looks at allow() when it happens, so one handler serves both before and
            // after the check.
            forms[i]->onPress([this, i] { allow() ? setMe(*forms[i]) : showAnswer(i); });
        }
        if (wordsShown == 1) {
            cc = forms.back()->add<Label>("cc", forms.back()->face().bottomPart(50), "Tap here to type this form",
                                          TextStyle::sentence(16, theme::ink));
        }
        // The base class puts the active look on this box as soon as initWord() returns, so it has
        // to be set here.
        answer = *forms.front();
        return row.front();
    }

    void setMe(FormBox& box) {
        // Whoever chooses the second box has understood the hint, so it goes.
        if (&box == forms.back()) cc.remove();
        answer->wear(FormBox::Look::Idle);
        answer = box;
        box.wear(FormBox::Look::Active);
        playSound(Sound::clickSound);
    }

    void checkResult() override {
        cc.remove();
        // Takes the active look off first, so that no box seems open for typing beside its mark.
        answer->wear(FormBox::Look::Idle);
        int misses = 0;
        Score points = 0;
        for (FormBox* box : forms) {
            if (box->judge()) {
                points += rightPoints;
                continue;
            }
            box->setCaption("TAP TO SEE THE ANSWER");
            points -= wrongCost;
            ++misses;
        }
        playSound(misses == 0 ? Sound::Ding : Sound::wrong);
        // One right and one wrong give 10 - 5 = 5. Two right give 20 and the bonus, and
        // takeBonus() also sends the bonus pill away, so it must run only in that case.
        award(misses == 0 ? points + takeBonus() : points);
        if (misses > 0 && !getRelax()) loseLives(misses);
    }

    void loseLives(int count) {
        for (int lost = 0; lost < count; ++lost) life.loseLife();
        if (life.lives() > 0) return;
        // The game is not left at once: the check button now reads FINISH, and the boxes can still
        // be pressed to see the answers.
        shell.g86_finished = true;
        playSound(Sound::endSound);
        setFace(Face::End);
    }

    void showAnswer(std::size_t index) {
        FormBox& box = *forms[index];
        // A right box never had its caption changed, so only a wrong one needs its form name back.
        if (!box.reveal() || box.isRight()) return;
        box.setCaption(formNames[index]);
        playSound(Sound::clickSound);
    }

    CountedLives& life;
    std::array<FormBox*, formNames.size()> forms{};
    Ref<Label> cc; ///< points a newcomer to the second box
};

} // namespace

void addIrregularVerbs(GameList& list) { list.add<IrregularVerbs>(Game::IrregularVerbs); }

} // namespace quorbix
