// Small animations that a game may place. None of them takes input.
#pragma once

#include "content/library.hpp"
#include "ui/button.hpp"

namespace quorbix {

/// Hidden at rest. Each play shows a phrase of praise, "tf_text", for a moment.
class PraiseBanner : public Button {
public:
    PraiseBanner(Node& parent, Point centre, const Library& library);

    void play();

private:
    std::vector<std::string> phrases;
    Timer hiding;
};

/// Hidden at rest. An emoji that swells, and stays at its end unless the holder's `allow` is true by then.
class OneShotEffect : public Picture {
public:
    OneShotEffect(Node& parent, Rect box, std::string_view picture, std::function<bool()> holderAllows = {});

    void play();

private:
    std::function<bool()> allow;
};

/// "READY?" crosses the holder, which is then moved on, once.
void playReadyIntro(Node& holder, Action advance);

} // namespace quorbix
