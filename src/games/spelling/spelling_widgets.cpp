#include "games/spelling/spelling_widgets.hpp"

#include "ui/effects.hpp"
#include "ui/text.hpp"

#include <stdexcept>

namespace quorbix {

namespace {

Node* findPart(Node& whole, std::string_view name) {
    for (const auto& child : whole.children()) {
        if (child->name() == name) return child.get();
        if (Node* found = findPart(*child, name)) return found;
    }
    return nullptr;
}

Button& addVerdictButton(Node& pair, VerdictButtons::Face face, bool saysRight) {
    const Rect box = rowOf(2, pair.bounds())[saysRight ? 0 : 1];
    const ButtonStyle style = saysRight ? buttons::right : buttons::wrong;
    auto& button = pair.add<Button>(std::move(face.name), box, style.sized(26), std::move(face.text),
                                    Icon{saysRight ? "thumb_up" : "thumb_down"});
    button.stackCaption();
    return button;
}

} // namespace

Node& partOf(Node& whole, std::string_view name) {
    if (Node* found = findPart(whole, name)) return *found;
    throw std::logic_error{whole.name() + " has no " + std::string{name}};
}

Label& addCaptionedNumber(Node& parent, std::string name, Rect box, std::string caption, ButtonStyle style) {
    constexpr double captionSize = 14;
    constexpr double space = 6;
    auto& tag = parent.add<Card>("tag", box, style.card);
    const double captionWidth = textWidth(parent, caption, {captionSize}) + space;
    const Rect room = tag.bounds().centred({captionWidth + style.textSize * 1.3, box.height});
    tag.add<Label>("caption", room.leftPart(captionWidth), std::move(caption),
                   TextStyle{captionSize, style.ink, Align::Left});
    return tag.add<Label>(std::move(name), room.rightPart(room.width - captionWidth), "",
                          TextStyle{style.textSize, style.ink});
}

std::vector<OptionCard*> addFormCards(Node& parent, const std::vector<std::string>& forms, Rect area) {
    constexpr double textSize = 27;
    std::vector<OptionCard*> cards;
    for (const Rect place : columnOf(static_cast<int>(forms.size()), area)) {
        const std::size_t slot = cards.size();
        cards.push_back(&parent.add<OptionCard>(numbered("word", slot + 1), place, forms[slot], textSize));
        partOf(*cards.back(), "tf_word").setName("tf");
    }
    return cards;
}

void dimForm(OptionCard& form) {
    form.showWrong();
    form.setAlpha(0.2);
    form.setTouchable(false);
}

Point markPlaceOn(const OptionCard& form) { return {form.box().right() - 24, form.centre().y}; }

SpellingCard::SpellingCard(Node& parent, std::string promptName)
    : Card{parent, "mcWord", verdict_layout::card, CardStyle::flat(theme::white)},
      prompt{add<Label>(std::move(promptName), bounds().inset(16, 36).topPart(30), "IS THIS SPELT RIGHT?",
                        TextStyle{17, theme::mutedInk})},
      word{add<Label>("tf_word", bounds().centred({box().width - 32, 70}), "", TextStyle{46})} {}

void SpellingCard::showPoster(std::string_view picture, std::string text) {
    poster = add<Card>("poster", bounds(), cardStyle());
    const Rect block = bounds().centred({box().width - 64, 150});
    poster->add<Picture>("picture", block.topPart(70), picture);
    poster->add<Label>("message", block.bottomPart(60), std::move(text), TextStyle::sentence(20));
}

void SpellingCard::showWord(std::string text) {
    poster.remove();
    word.setText(std::move(text));
    popIn(word);
}

VerdictButtons::VerdictButtons(Node& parent, Face yesFace, Face noFace, Rect box)
    : Node{parent, "", box}, yes{addVerdictButton(*this, std::move(yesFace), true)}, no{addVerdictButton(
                                                                                         *this, std::move(noFace),
                                                                                         false)} {}

void VerdictButtons::onAnswerPressed(const std::function<void(bool)>& handler) {
    yes.onPress([handler] { handler(true); });
    no.onPress([handler] { handler(false); });
}

VerdictMark::VerdictMark(Node& parent, std::string name, Rect box)
    : Card{parent, std::move(name), box}, sign{add<IconView>("sign", bounds().inset(box.width / 6), Icon{},
                                                             theme::white)} {
    hide();
}

void VerdictMark::showVerdict(bool isRight) {
    isRight ? wear({"check"}, theme::right, "right") : wear({"close"}, theme::wrong, "wrong");
}

void VerdictMark::showSolution() { wear({"visibility"}, theme::wordSearch.top, "shown"); }

void VerdictMark::wear(Icon icon, Color color, std::string look) {
    setCardStyle(CardStyle::flat(color, theme::pillCorner));
    sign.setIcon(icon);
    setLook(std::move(look));
    show();
    popIn(*this);
}

SpellingBar::SpellingBar(Node& parent, Rect box, Color color)
    : Card{parent, "track", box, CardStyle::flat(theme::well, theme::pillCorner)}, bar{add<Card>("scaler", bounds())} {
    setColor(color);
}

void SpellingBar::run(double from, double to, Millis time, Action done) {
    stop();
    setShare(from);
    deadline = now() + time;
    const auto step = [this, from, to](double share) { setShare(std::lerp(from, to, share)); };
    motion = animate(time, step, Ease::Linear, std::move(done));
}

SpellingInterlude::SpellingInterlude(Node& parent, std::string name, const Content& content, Action done)
    : Node{parent, std::move(name), stageBox.bottomPart(stageBox.height - top_bar::height)} {
    makeCover();
    auto& card = add<Card>("bbg", content.place.moved(position() * -1), CardStyle::flat(theme::action));
    const Rect block = card.bounds().centred({card.box().width - 32, 72});
    popIn(card.add<Label>(content.textName, block.topPart(46), content.text, TextStyle{34}));
    auto& bar = card.add<SpellingBar>(block.bottomPart(12).centred({content.barWidth, 12}), theme::white);
    bar.fill(content.time, [this, done = std::move(done)] {
        remove();
        done();
    });
}

FallingCount::FallingCount(Node& parent, Rect box, int start, Millis period, Action runOut)
    : Pill{parent, "tf_count", box, Icon{"hourglass_bottom"}}, full{start} {
    ticks = every(period, [this, runOut = std::move(runOut)] {
        set(count - 1);
        if (count == 0) runOut();
    });
    ticks.stop();
    set(full);
}

void FallingCount::set(int value) {
    count = value;
    setNumber(count);
}

void FallingCount::restart() {
    set(full);
    ticks.restart();
}

} // namespace quorbix
