// What leads into the app store: rating the app, and the maker's other games.
#pragma once

#include "shell/app_shell.hpp"

namespace quorbix {

inline constexpr std::string_view storeLinkStart = "market://details?id=";

/// Makes a press on the button open the maker's page.
void initMore(AppShell& shell, Node& button);

bool hasRated(const AppShell& shell);
/// Opens the app's store page. The player is never asked again.
void rate(AppShell& shell);

/// The store link of a web link to a store page; nothing unless a sound id follows its first "?id=".
std::optional<std::string> storeLinkOf(std::string_view webLink);

} // namespace quorbix
