/*
 * Gives the tests a player who knows the answers, by looking up the words on screen in the
 * spelling table and tapping to match.
 */
#include "games/spelling/speller.hpp"

#include "shell/app_shell.hpp"
#include "stage/stage.hpp"
#include "ui/text.hpp"

#include <set>

namespace quorbix {

bool isSpeltRight(const std::string& form) {
    // Built on the first call and kept. The forms are in capitals, so text in small letters reads
    // as misspelt, as does a word that the table lacks.
    static const auto rightForms = [] {
        std::set<std::string> forms;
        for (const std::string& word : testLibrary().column("spelling/words")) forms.insert(toUpper(word));
        return forms;
    }();
    return rightForms.contains(form);
}

void tapForm(Player& player, const std::vector<NodeView>& forms, bool speltRight) {
    for (const NodeView& form : forms) {
        if (form.alpha == 1 && isSpeltRight(form.text) == speltRight) return player.tap(form);
    }
    throw std::runtime_error{"no such form is open"};
}

void judgeWord(Player& player, std::string_view word, std::string_view yes, std::string_view no, bool truly) {
    // A misspelt word judged falsely gives false == false, and so taps yes.
    player.tap(isSpeltRight(player.text(word)) == truly ? yes : no);
}

int heartsShown(const Player& player) {
    int hearts = 0;
    for (int number = 0; number < 5; ++number) hearts += player.shows(numbered("l", number)) ? 1 : 0;
    return hearts;
}

bool winsTopChallenge(Game game, const std::function<void(Player&)>& move, std::uint32_t seed) {
    const Challenge top = topChallenge(game);
    Player player{{.seed = seed}};
    player.openMenu();
    player.stage().handle([&] { player.shell().startChallenge(top); });
    // The loop below ends when the state leaves this name, so move has to bring the game nearer
    // its end or it would run for ever.
    const std::string playing = player.state();
    player.wait(1s);
    while (player.state() == playing) move(player);
    return player.shell().challenges.isFinished(top.id);
}

} // namespace quorbix
