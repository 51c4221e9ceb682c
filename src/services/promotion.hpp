// The tile and the button that lead to the app which the maker's promotion service names.
#pragma once

#include "shell/app_shell.hpp"

namespace quorbix {

/// A picture from the web that is a link. It is hidden until the picture has come.
class PhotoHolder : public Node {
public:
    static constexpr Size usualSize{60, 60};

    PhotoHolder(Node& parent, AppShell& appShell, std::string name, Point centre, Size size = usualSize);

    /// The address must be http or https, and only an https or a store link is opened.
    void loadImage(const std::string& address, const std::string& link);

private:
    AppShell& shell;
};

/// "promotion", 100 by 100.
void addPromotionTile(Node& parent, AppShell& shell, Point centre);

/// Makes a press on the button open the promoted app's page once that is known. It hides if the service fails.
void initMoreApps(AppShell& shell, Node& button);

} // namespace quorbix
