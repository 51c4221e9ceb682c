#include "games/wordsearch/search_sample.hpp"

#include "games/wordsearch/word_search_engine.hpp"

namespace quorbix {

namespace {
constexpr Size fullSize{324, 124};
constexpr double clueWidth = 112;
constexpr GridLayout layout{{6, 5, 190, 114}, 5, 3};
} // namespace

void drawSearchSample(Node& frame, const SearchSample& sample) {
    const Rect room = frame.bounds().inset(8, 6);
    Node& picture = frame.add("sample", room.centred(fullSize));
    picture.setScale(std::min({1.0, room.width / fullSize.width, room.height / fullSize.height}));

    const ButtonStyle clueStyle{CardStyle::raised(theme::yellowTile, 14), theme::ink, 19};
    picture.add<Button>("clue", picture.bounds().leftPart(clueWidth).centred({clueWidth, 68}), clueStyle,
                        std::string{sample.clue});

    auto& sheet = picture.add<Card>("sheet", picture.bounds().rightPart(202), CardStyle::flat(theme::white, 14));
    const Point end = layout.box(sample.line.end).centre();
    addSearchLine(sheet, layout.box(sample.line.start).centre(), end, 28, SearchLineEnds::Round, Color{0x0099FF});
    for (int index = 0; const char letter : sample.letters) {
        sheet.add<Label>("letter", layout.box(index++), std::string(1, letter), TextStyle{23});
    }
    sheet.add<Picture>("finger", Rect::around(end + Point{12, 20}, {28, 28}), "👆");
}

} // namespace quorbix
