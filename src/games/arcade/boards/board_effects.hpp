// What answers a move on the tile boards: thrown debris, travelling points and banners. None of it takes touches.
#pragma once

#include "games/common/debris.hpp"
#include "ui/button.hpp"

namespace quorbix {

/// A point within `reach` of the centre in x and in y.
Point scatteredAround(Point centre, double reach, Random& chance);

/// A tag that travels and is hidden on arrival. A new flight replaces the one under way.
class FlyingPoints : public Button {
public:
    FlyingPoints(Node& parent, std::string name, std::string captionName, Color color = theme::action);

    void fly(std::string caption, Point from, Point to, Millis time);
    /// Straight up, in a second.
    void rise(std::string caption, Point from, double height) {
        fly(std::move(caption), from, from - Point{0, height}, 1s);
    }
};

/// A headline on a card, with a line below it if there is one. It is hidden at rest.
class BoardBanner : public Card {
public:
    struct Message {
        std::string look;
        std::string title;
        std::string detail{};
        Color color = theme::action;
        std::string titleName = "tf_note";
        std::string detailName = "tf_detail";
    };

    BoardBanner(Node& parent, std::string name, Rect box);

    /// Replaces the message on show. With no time it stays.
    void play(const Message& message, std::optional<Millis> time = {});
    bool isPlaying() const { return hiding.isRunning(); }

private:
    Timer hiding;
};

} // namespace quorbix
