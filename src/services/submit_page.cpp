#include "services/submit_page.hpp"

#include "services/panel_parts.hpp"
#include "services/score_protocol.hpp"
#include "services/sharing.hpp"
#include "stage/stage.hpp"
#include "ui/keyboard.hpp"
#include "ui/layout.hpp"

#include <fmt/format.h>

namespace quorbix {

namespace {

constexpr std::size_t longestName = 20;
constexpr std::string_view nameKeys = "QWERTYUIOPASDFGHJKLMNBVCXZ";

constexpr Rect strip(double top, double height) { return {16, top, Panel::fullSize.width - 32, height}; }

bool canPlayAgain(const AppShell& shell, ScoreList list) {
    constexpr auto endOnTheirOwnPanel =
        std::to_array<ScoreList>({Game::FindThoseWords, Game::WordsAndCards, Game::DerivEvoda1, Game::DerivEvoda2,
                                  Game::ZuvarudeVedi, overallTotal});
    return shell.currentState() == State::Over && std::ranges::count(endOnTheirOwnPanel, list) == 0;
}

/// Records that a total has arrived, so that its send button goes.
void noteSent(AppShell& shell, ScoreList list, Score score) {
    if (list != overallTotal && list != challengeTotal) return;
    Store& store = list == overallTotal ? shell.mainStore.values : shell.challenges.values;
    store.set(list == overallTotal ? "best" : "challengeSubmit", score);
    store.flush();
    shell.screen().checkTotal();
}

} // namespace

SubmitPage::SubmitPage(Node& parent, AppShell& appShell, ScoreList scoreList, Score points, Action whenSent)
    : Panel{parent, "submit"}, shell{appShell}, list{scoreList}, score{points}, onSent{std::move(whenSent)},
      tfBest{sheet.add<Label>("tf_best", strip(172, 24), "", TextStyle{16, theme::mutedInk})},
      tfInfo{sheet.add<Label>("tf_info", strip(530, 60), "", TextStyle{20, theme::wrong})} {
    sheet.add<Label>("caption", strip(78, 22), "YOUR SCORE", TextStyle{14, theme::mutedInk});
    sheet.add<Label>("score", strip(100, 70), std::to_string(score), TextStyle{60});
    addNameEntry();
    addButtons();
}

void SubmitPage::addNameEntry() {
    sheet.add<Label>("caption", strip(220, 22), "YOUR NAME FOR THE LEADERBOARD", TextStyle{14, theme::mutedInk});
    auto& field = sheet.add<Card>("field", strip(248, 58), CardStyle{.corners = 14, .outline = theme::shell.top});
    tfName = field.add<Label>("tf_name", field.bounds().inset(12, 0), shell.mainStore.nick(), TextStyle{24});

    const auto writeChar = [this](char letter) { tfName->setText(tfName->text() + letter); };
    auto& keyboard = sheet.add<Keyboard>(writeChar, Rect{0, 312, fullSize.width, 200}, nameKeys);
    keyboard.addEraseKey([this] { tfName->setText(withoutLastCharacter(tfName->text())); });
    // A real keyboard can also write small letters and digits.
    keyboard.onText([writeChar](std::string_view text) {
        for (const char typed : text) {
            if (std::isalnum(static_cast<unsigned char>(typed)) != 0) writeChar(typed);
        }
    });
}

void SubmitPage::addButtons() {
    btnSubmit = sheet.add<Button>("btnSubmit", strip(530, 66), buttons::primary, "SUBMIT", Icon{"send"});
    btnSubmit->onPress([this] { submitMe(); });

    const std::vector<Rect> places = rowOf(2, strip(612, 60));
    auto& btnAgain = sheet.add<Button>("btnAgain", places[0], buttons::plain, "AGAIN", Icon{"replay"});
    btnAgain.setEnabled(canPlayAgain(shell, list));
    btnAgain.onPress([this] {
        shell.leader.remove();
        shell.finalStart();
    });
    sheet.add<Button>("btnShare", places[1], buttons::plain, "SHARE", Icon{"share"}).onPress([this] {
        shareScore(shell, std::to_string(score), "Free: ");
    });
}

void SubmitPage::showBest(Score best, bool isNew) {
    tfBest.setText(isNew ? "YOUR NEW BEST!" : fmt::format("YOUR BEST: {}", best));
    tfBest.setColor(isNew ? theme::right.darker(0.15) : theme::mutedInk);
}

void SubmitPage::submitMe() {
    shell.mainStore.saveNick(tfName->text());
    tfName->setText(firstCharacters(tfName->text(), longestName));
    if (tfName->text().empty()) return tfName->setText("GUEST");
    if (shell.mainStore.hasConsent()) return finalSubmit();
    askConsent();
}

void SubmitPage::askConsent() {
    const bool isLocal = shell.settings.server.empty();
    auto& dialog = add<Dialog>(
        "consent",
        Dialog::Content{
            .picture = "🏆",
            .title = "SEND YOUR SCORE?",
            .message = isLocal
                           ? "Your name and score will stand in the lists kept on this device."
                           : "Your name and score will be sent to the leaderboard, where every player can see them.",
            .choices = {{"btnYes", "YES", [this] { finalSubmit(); }}, {"btnNo", "NO", {}}},
        });
    // The back key closes the whole leaderboard, whatever it shows.
    dialog.onKey([this, &dialog](Key key) {
        if (key != Key::Back) return;
        dialog.remove();
        stage().key(key);
    });
}

void SubmitPage::finalSubmit() {
    shell.mainStore.saveConsent();
    btnSubmit->hide();
    // The request is the shell's, so that it runs to its end if the panel is closed.
    const auto done = [&shell = shell, list = list, score = score, page = Ref{*this}](const WebReply& reply) {
        if (reply) noteSent(shell, list, score);
        if (!page) return;
        if (reply) return page->onSent();
        page->tfInfo.setText("CONNECTION FAILED");
    };
    shell.request(submitRequest(shell, list, tfName->text(), score), done);
}

} // namespace quorbix
