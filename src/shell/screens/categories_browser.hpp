// "categories": the games as thumbnails under seven tabs, which content/shell/categories.tsv fills.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/panel.hpp"
#include "ui/scroll_list.hpp"

namespace quorbix {

class CategoriesBrowser : public Panel {
public:
    CategoriesBrowser(Node& parent, AppShell& appShell);

private:
    struct Category {
        Button& tab;
        std::vector<Game> games;
    };

    void showCategory(std::size_t index);
    void startShowing(const std::vector<Game>& games);
    void addThumbnail(Node& row, std::string name, Rect box, Game game);

    AppShell& shell;
    ScrollList& holder;
    std::vector<Category> categories;
    Ref<Node> mcLoad;
};

} // namespace quorbix
