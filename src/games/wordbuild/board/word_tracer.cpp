/*
 * Turns touches into a trail of spots, whose letters in order are the word. A touch is split into
 * a press, points along each move and a lift; press and dragOnto then decide whether the trail
 * grows, shrinks or starts again. Two flags set by the press are carried through the touch:
 * whether its lift submits, and whether a drag drops the first letter.
 */
#include "games/wordbuild/board/word_tracer.hpp"

#include "games/common/letters.hpp"

namespace quorbix {

Color colorOf(WordVerdict verdict) {
    constexpr Color tracing{0x1B6FBF};
    return verdict == WordVerdict::Valid ? theme::right : verdict == WordVerdict::Spent ? theme::mutedInk : tracing;
}

WordTracer::WordTracer(Node& parent, std::string name, Rect box, GameClip& owner)
    : Node{parent, std::move(name), box}, game{owner} {
    onDrag([this](const Touch& touch) { follow(touch); });
}

std::string WordTracer::word() const {
    std::string letters;
    for (const int spot : trail) letters += letterOf(spot);
    return letters;
}

void WordTracer::submit() {
    // A word that is too short is erased without reaching the submit handler.
    if (trail.size() >= shortestWord) submitted();
    erase();
}

void WordTracer::erase() {
    trail.clear();
    // Forgetting the finger makes follow ignore the rest of a touch that is under way, until the
    // next press.
    finger.reset();
    changed();
}

void WordTracer::setOpen(bool open) {
    setTouchable(open);
    if (!open) erase();
}

void WordTracer::follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Press) {
        const std::optional<int> spot = spotPressedAt(touch.at);
        if (!spot) return;
        finger = touch.at;
        press(*spot);
    } else if (finger && touch.phase == TouchPhase::Move) {
        // A quick finger is reported only now and then, so the way between two reports counts too.
        constexpr double stride = 8;
        const Point from = *std::exchange(finger, touch.at);
        // A move of 20 is looked at in ceil(20 / 8) = 3 points, the last being the finger's own. A
        // move of 0 gives no steps, so nothing is divided by zero.
        const double steps = std::ceil(distance(from, touch.at) / stride);
        for (int step = 1; step <= steps; ++step) {
            if (const auto spot = spotDraggedAt(from + (touch.at - from) * (step / steps))) dragOnto(*spot);
        }
    } else if (finger) {
        finger.reset();
        if (submitsOnRelease) submit();
    }
    fingerMoved();
}

void WordTracer::press(int spot) {
    // With trail {4}, a press on 7 gives {4, 7}. Lifting keeps both, while dragging on to 9 drops
    // the 4 and leaves {7, 9}.
    followsLoneTap = trail.size() == 1 && spot != trail.back() && canGoOnTo(spot);
    submitsOnRelease = !trail.empty() && spot == trail.back();
    if (submitsOnRelease) return;
    if (isInWord(spot)) return takeBackTo(spot);
    if (isFull()) return game.playSound(Sound::wrong51);
    // A letter that cannot follow starts a new word. The check for a full word comes first, so a
    // full word is not lost this way.
    if (!trail.empty() && !canGoOnTo(spot)) trail.clear();
    extend(spot);
}

void WordTracer::dragOnto(int spot) {
    if (spot == trail.back()) return;
    // A player who touches a letter, thinks again and drags a word does not mean that letter to lead it.
    if (std::exchange(followsLoneTap, false)) {
        trail.erase(trail.begin());
        changed();
    }
    // Sliding back one letter takes the last one off: in {1, 2, 3}, reaching 2 leaves {1, 2}, but
    // reaching 1 is ignored.
    if (trail.size() > 1 && spot == trail[trail.size() - 2]) {
        takeBackTo(spot);
    } else if (!isInWord(spot) && canGoOnTo(spot)) {
        extend(spot);
    } else {
        return;
    }
    submitsOnRelease = true;
}

void WordTracer::extend(int spot) {
    trail.push_back(spot);
    game.playSound(Sound::ClickSoundWS);
    letterAdded(spot);
    changed();
}

// The spot must be in the trail, or the loop would run past its beginning.
void WordTracer::takeBackTo(int spot) {
    while (trail.back() != spot) trail.pop_back();
    game.playSound(Sound::PlaceSound, 1, 0, 100ms);
    changed();
}

} // namespace quorbix
