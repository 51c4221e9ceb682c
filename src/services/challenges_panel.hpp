// "mcChallenge": the challenges, eight to a page, and the total of their rewards. It lives as long as the menu.
#pragma once

#include "services/challenge_list.hpp"
#include "ui/panel.hpp"

namespace quorbix {

class ChallengesPanel : public Panel {
public:
    /// It is hidden, unless it has the outcome of a challenge to tell. `onNewList` is called if the server has one.
    ChallengesPanel(Node& parent, AppShell& appShell, Action onNewList);

    void openChall();

private:
    void addFoot();
    void setInfo();
    void addCard(const ChallengeEntry& entry, Rect box);
    void turn(int pages);
    void checkTotal();
    void hideChallenge();

    void showInfo(std::string look, const Dialog::Content& content);
    void showWelcome();
    void openMe();
    void showOutcome(const ChallengeRun& run);

    AppShell& shell;
    ChallengeList list;
    Node& holder;
    Ref<Label> tfTotal;
    Ref<Button> btnPrev;
    Ref<Button> btnNext;
    Ref<Button> btnTick;
    Ref<Node> btnHelpSubmit;
    Ref<Panel> mcInfo;
};

} // namespace quorbix
