/*
 * Shows a game's picture from a file in the assets, or a drawing made from its entry when no
 * picture can be decoded.
 */
#include "shell/screens/screenshot.hpp"

#include "services/panel_parts.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace quorbix {

namespace {

std::optional<Bitmap> loadPicture(System& system, const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A file that can't be opened leaves bytes empty, and the decoder gets an empty view.
    bytes << std::ifstream{file, std::ios::binary}.rdbuf();
    return system.decodePicture(bytes.view());
}

} // namespace

std::filesystem::path Screenshot::fileOf(const std::filesystem::path& assets, Game game, Kind kind) {
    // Game 7 gives g7.png, or g7-small.png as a thumbnail.
    return assets / "screenshots" / fmt::format("g{}{}.png", numberOf(game), kind == Kind::Thumbnail ? "-small" : "");
}

Screenshot::Screenshot(Node& parent, AppShell& shell, std::string name, Rect box, Game game, Kind kind)
    : Node{parent, std::move(name), box} {
    setLook(numbered("g", numberOf(game)));
    const double corner = kind == Kind::Thumbnail ? theme::tileCorner : theme::cardCorner;
    clipChildren(corner);

    std::optional<Bitmap> picture = loadPicture(shell.system(), fileOf(shell.library.folder(), game, kind));
    if (!picture) {
        addGamePicture(*this, "standIn", bounds(), entryOf(game));
        return;
    }
    // The bitmap moves into the lambda, so the drawing keeps its own picture after this
    // constructor ends.
    add<Drawing>("picture", bounds(), [corner, bitmap = std::move(*picture)](Painter& painter, Rect area) {
        painter.drawBitmap(bitmap, area);
        // Many games are as pale as the paper that they are shown on.
        painter.strokeRect(area, corner, theme::ink.faded(0.15), 2);
    });
}

} // namespace quorbix
