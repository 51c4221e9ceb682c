// The challenges on offer and the page last looked at: the store "CHALLENGES_finalss".
#pragma once

#include "shell/app_shell.hpp"

namespace quorbix {

/// A challenge as a list tells it. Its game may be none that the app has.
struct ChallengeEntry {
    int id = 0;
    int gameMode = 0;
    int target = 0;
    int reward = 0;
};

/// Nothing unless every entry of the text begins with four whole numbers.
std::optional<std::vector<ChallengeEntry>> parseChallenges(std::string_view text);

class ChallengeList {
public:
    /// Stores the built-in list if there is none yet.
    explicit ChallengeList(AppShell& appShell);

    std::vector<ChallengeEntry> entries() const;
    /// The index of the first entry on the page.
    int pageStart() const;
    void setPageStart(int index);
    void markSeen();

    /// Asks the server for its list, which replaces the stored one whatever is on the screen by then.
    void loadPreAd(std::function<void(bool isNew)> done);

private:
    std::string builtInList() const;

    AppShell& shell;
    Store& values;
};

} // namespace quorbix
