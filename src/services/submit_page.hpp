// The leaderboard's first page: the score, a name to type, and the button that sends them.
#pragma once

#include "services/leaderboard.hpp"
#include "ui/panel.hpp"

namespace quorbix {

class SubmitPage : public Panel {
public:
    SubmitPage(Node& parent, AppShell& appShell, ScoreList scoreList, Score points, Action whenSent);

    void showBest(Score best, bool isNew);

private:
    void addNameEntry();
    void addButtons();
    void submitMe();
    void askConsent();
    void finalSubmit();

    AppShell& shell;
    ScoreList list;
    Score score;
    Action onSent;
    Label& tfBest;
    Label& tfInfo;
    Ref<Label> tfName;
    Ref<Button> btnSubmit;
};

} // namespace quorbix
