// The app's home: the games, the overall total, and the buttons that open the panels.
#pragma once

#include "shell/screen.hpp"
#include "ui/button.hpp"

namespace quorbix {

class ChallengesPanel;
class FavouriteSlots;

class MenuScreen : public Screen {
public:
    MenuScreen(Node& parent, AppShell& appShell);

    void checkTotal() override;

private:
    void addTitle();
    void addTotal();
    void addButtons();
    /// The buttons that show close ranks, and the total takes the room that they leave.
    void arrangeButtons();
    void showNews();
    void openChall();
    void openImage();
    void openPrivacy();
    void showNotices();

    Ref<Button> total;
    Ref<Button> btnSubmit;
    Ref<Button> btnChall;
    Ref<Node> challengesBadge;
    Ref<Node> btnBrowser;
    std::vector<Button*> openers;
    Ref<ChallengesPanel> mcChallenge;
    Ref<FavouriteSlots> mcSlots;
};

} // namespace quorbix
