// Letters that are joined into a word by a drag, or by taps and then the last one again.
#pragma once

#include "shell/game_clip.hpp"

namespace quorbix {

enum class WordVerdict { NoWord, Valid, Spent };

/// The colour of the letters of a word in the making.
Color colorOf(WordVerdict verdict);

/// A letter goes by a number, its spot, which the derived class gives it.
class WordTracer : public Node {
public:
    /// Called whenever the word has grown, shrunk or gone.
    void onChange(Action handler) { changed = std::move(handler); }
    /// Called with the word still in place; it is erased afterwards.
    void onSubmit(Action handler) { submitted = std::move(handler); }

    std::string word() const;
    void submit();
    void erase();
    /// A finger is on the letters.
    bool isHeld() const { return finger.has_value(); }
    /// Letters that take no input drop their word.
    void setOpen(bool open);

protected:
    WordTracer(Node& parent, std::string name, Rect box, GameClip& owner);

    virtual std::optional<int> spotPressedAt(Point at) const = 0;
    virtual std::optional<int> spotDraggedAt(Point at) const = 0;
    virtual char letterOf(int spot) const = 0;
    /// Whether the word, which is not empty, may go on there.
    virtual bool canGoOnTo(int /*spot*/) const { return true; }
    virtual bool isFull() const { return false; }
    virtual void letterAdded(int spot) = 0;
    virtual void fingerMoved() {}

    bool isInWord(int spot) const { return std::ranges::count(trail, spot) > 0; }

    std::vector<int> trail;
    std::optional<Point> finger;

private:
    void follow(const Touch& touch);
    void press(int spot);
    void dragOnto(int spot);
    void extend(int spot);
    void takeBackTo(int spot);

    GameClip& game;
    Action changed;
    Action submitted;
    bool submitsOnRelease = false;
    bool followsLoneTap = false; ///< the finger went down on the second letter of the word, and has not left it
};

} // namespace quorbix
