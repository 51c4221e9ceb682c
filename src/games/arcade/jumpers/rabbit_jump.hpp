// DARAZUZUZ ERER: charge a jump, and come down on the next island to fill the sack with gifts.
#pragma once

#include "games/arcade/jumpers/gap_crossing.hpp"
#include "games/arcade/jumpers/rabbit.hpp"

namespace quorbix {

class RabbitJump final : public GapCrossing {
public:
    RabbitJump(Node& parent, AppShell& appShell);

    /// The how-to picture.
    static void illustrate(Node& picture);

private:
    void pressed() override;
    void released() override;
    void step() override;
    void showNew() override;
    void slidesEnded() override;

    void jump();
    void fly();
    bool touches(const Ledge& ledge) const;
    void standOn(const Ledge& ledge);
    void collectGift();

    Node& bag;
    Rabbit& body;
    Node& hlas;
    Picture& darek;
    Node& scaler;

    /// Units a frame, downwards; nothing unless the rabbit is in the air.
    std::optional<int> fallSpeed;
};

} // namespace quorbix
