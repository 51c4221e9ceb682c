// The side menu's pages to read: about the app, and tips.
#pragma once

#include "shell/app_shell.hpp"
#include "ui/panel.hpp"

namespace quorbix {

class AboutPage : public Panel {
public:
    AboutPage(Node& parent, AppShell& appShell);

private:
    void addCredits();
    void addLinks();

    AppShell& shell;
};

/// One tip of content/shell/notes.tsv at a time; the first follows the last.
class NotesPage : public Panel {
public:
    NotesPage(Node& parent, AppShell& shell);

private:
    void showNote(std::size_t index);

    Table notes;
    Ref<Node> note;
};

} // namespace quorbix
