// ZUVURE VEV AVAZUVO: throw a circling anchor at the rocks above, and be pulled up to them.
#pragma once

#include "games/arcade/climb/climb_pieces.hpp"
#include "games/arcade/hiker.hpp"
#include "shell/game_clip.hpp"

namespace quorbix {

class AnchorClimb final : public GameClip {
public:
    AnchorClimb(Node& parent, AppShell& appShell);

    /// The how-to picture.
    static void illustrate(Node& picture);

private:
    enum class Phase { Circling, Flying, Climbing };

    Drawing& addGorge();
    void throwRope();
    void makeRope();
    void checkCollision();
    void hook(ClimbRock& rock);
    /// Whether the anchor, or the climber on his way up, meets the prize. That ends a flight.
    bool meets(const ClimbPrize& prize);
    void catchStar();
    void catchBonus();
    void moveStar();
    void setPosBonus();
    void checkLife();

    void circle();
    void placeAnchor();
    void climb();
    void showView();
    void setSpares(int count);
    double height() const;

    Drawing& bc;
    /// Holds all that scrolls, in the larger units that the rules count in.
    Node& world;
    std::vector<ClimbRock*> rocks;
    ClimbRock* top;
    ClimbPrize& star;
    ClimbPrize& bonus;
    Node& rope;
    Node& kotva;
    Node& climber;
    Hiker& hero;
    Node& info;
    std::vector<Node*> spareIcons;

    Phase phase = Phase::Circling;
    /// The anchor's direction from the climber in degrees, and its distance.
    int bearing = 0;
    int nextBearing = 0;
    int reach = 0;
    ClimbRock* target = nullptr;
    /// A frame's move while the climber is pulled.
    Point pull;
    /// The height that stars have added.
    double extra = 0;
    int livesCount = 0;
};

} // namespace quorbix
