/*
 * Shows whether sound is off by icon, look and opacity; a press has the shell switch it, and the
 * button then reads the stored setting back.
 */
#include "shell/mute_button.hpp"

#include "shell/app_shell.hpp"

namespace quorbix {

MuteButton::MuteButton(Node& parent, AppShell& appShell, Rect box)
    : Button{parent, "btnMute", box, buttons::glass, Icon{}}, shell{appShell} {
    showState();
    onPress([this] {
        shell.mute();
        showState();
    });
}

void MuteButton::showState() {
    const bool isMuted = shell.mainStore.isMuted();
    setIcon({isMuted ? "volume_off" : "volume_up"});
    setLook(isMuted ? "off" : "on");
    setAlpha(isMuted ? 0.5 : 1);
}

} // namespace quorbix
