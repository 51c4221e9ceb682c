// "news": four featured games and the latest scores. A tap on any of them starts its game.
#pragma once

#include "services/panel_parts.hpp"
#include "shell/app_shell.hpp"
#include "ui/scroll_list.hpp"

namespace quorbix {

/// It is made for each opening, so replies to an earlier one end with that.
class NewsPanel : public Panel {
public:
    NewsPanel(Node& parent, AppShell& appShell);

private:
    WebRequest listRequest(int list) const;
    void showScores(const WebReply& reply);
    void addRow(const std::string& nick, const std::string& score, int gameMode);
    void showFeatured(const WebReply& reply);
    void playGame(int gameMode);

    AppShell& shell;
    ScrollList& holder;
    ListStatus& status;
    std::vector<Card*> tiles;
    bool hasScoresReply = false;
};

} // namespace quorbix
