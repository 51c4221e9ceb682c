/*
 * Keeps six stacks of letter blocks, each both as a list of tiles from the bottom up and as nodes
 * in a lane. stack and drop append to a list, takeOut removes from it, and slotBox turns an index
 * in the list into a place, so the lists decide where the blocks stand. Bursting blocks are
 * replaced by short-lived debris in a holder of its own, which outlasts the blocks themselves.
 */
#include "games/wordbuild/block_columns.hpp"

namespace quorbix {

namespace {

constexpr Millis fallTime = 200ms;
constexpr double lineHeight = 4;

/// In units and degrees a frame.
constexpr double gravity = 1.2;
constexpr double spin = 10;
// Debris rises at most about 115 units, at a starting speed of -16, and then falls until it leaves
// this range and is removed.
constexpr Rect debrisRange{-40, -1000, 640, 1800};

} // namespace

// The pitch fits nine blocks between the two lines: a box 504 high with a headroom of 50 gives
// (504 - 50 - 4) / 9 = 50. Slot 8 then starts at 50, just under the headroom, and slot 9 at 0,
// inside it.
BlockColumns::BlockColumns(Node& parent, Rect box, double headroom, std::function<void(WordTile&)> onTap)
    : Node{parent, "columns", box}, tapped{std::move(onTap)}, pitch{(box.height - headroom - lineHeight) / capacity} {
    const std::vector<Rect> places = rowOf(count, bounds().topPart(box.height - lineHeight), 0);
    for (const Rect place : places) addSocket(*this, place, theme::well.faded(0.6));
    add<Card>("Border", bounds().bottomPart(lineHeight), CardStyle::flat(theme::gold, 2));
    if (headroom > 0) {
        add<Card>("danger", bounds().topPart(headroom), CardStyle::flat(theme::wrong.darker(0.3).faded(0.6), {9, 0}));
        add<Card>("BorderUp", bounds().topPart(headroom).bottomPart(lineHeight), CardStyle::flat(theme::white, 2));
    }
    for (int column = 0; column < count; ++column) lanes.at(column) = &add(nameOf(column), places.at(column));
    explosionHolder = add("explosionHolder");
}

Rect BlockColumns::slotBox(std::size_t slot) const {
    // All lanes have the same size, so the first one can stand for any column.
    return lanes.front()->bounds().bottomPart(pitch).moved({0, -pitch * static_cast<double>(slot)});
}

WordTile& BlockColumns::stack(int column, char letter, TileSuit suit) {
    auto& block = lanes.at(column)->add<WordTile>("block", slotBox(columns.at(column).size()), letter, suit);
    block.showPoints(true);
    block.onPress([this, &block] { tapped(block); });
    columns.at(column).push_back(&block);
    return block;
}

void BlockColumns::drop(int column, char letter, const Action& overflow) {
    WordTile& block = stack(column, letter);
    // Only the picture falls, towards whatever slot the block has by then: its column may close up meanwhile.
    const auto fall = [&block](double share) { block.setOffset({0, -block.box().y * (1 - share)}); };
    // Lifts the block to the top of its lane at once, before the animation takes its first step.
    fall(0);
    block.animate(fallTime, fall, Ease::Linear, [&blocks = columns.at(column), &block, overflow] {
        // The place is looked up on landing, not when the drop began, because blocks below may
        // have gone since. Index 9, the tenth block, is the first to overflow.
        if (std::ranges::find(blocks, &block) - blocks.begin() >= capacity) overflow();
    });
}

std::vector<int> BlockColumns::takeOut(const std::vector<WordTile*>& blocks) {
    std::vector<int> givers;
    for (int column = 0; column < count; ++column) {
        std::vector<WordTile*>& left = columns.at(column);
        if (std::erase_if(left, [&](WordTile* block) { return std::ranges::count(blocks, block) > 0; }) > 0) {
            givers.push_back(column);
        }
        // Blocks that stay move down to match their new indices; those taken out keep their old
        // positions, from which they burst.
        for (std::size_t slot = 0; slot < left.size(); ++slot) left[slot]->setPosition(slotBox(slot).origin());
    }
    for (WordTile* block : blocks) {
        // The debris copies the place, letter and suit of the block, so this has to come before
        // the removal.
        explode(*block);
        block->remove();
    }
    return givers;
}

std::string BlockColumns::letters(int column) const {
    std::string all;
    for (const WordTile* block : columns.at(column)) all += block->letter();
    return all;
}

void BlockColumns::explode(const WordTile& block) {
    const Rect place = Rect::around(pointFrom(block, block.bounds().centre()), block.box().size());
    auto& debris = explosionHolder->add<WordTile>("debris", place, block.letter(), block.suit());
    // The speed changes from frame to frame and must outlive this call, so the callback shares
    // ownership of it.
    const auto speed = std::make_shared<Point>(Point{effectsRandom().real(-5, 5), effectsRandom().real(-16, -8)});
    debris.everyFrame([&debris, speed] {
        debris.setPosition(debris.position() + *speed);
        debris.setRotation(debris.rotation() + spin);
        speed->y += gravity;
        if (!debrisRange.contains(debris.position())) debris.remove();
    });
}

} // namespace quorbix
