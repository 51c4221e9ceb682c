// The texts with which the app and a score are shared.
#pragma once

#include "shell/app_shell.hpp"

namespace quorbix {

void shareApp(AppShell& shell);
/// `score` is as the screen shows it, and `lead` stands before the link.
void shareScore(AppShell& shell, std::string_view score, std::string_view lead = "Free download: ");

} // namespace quorbix
