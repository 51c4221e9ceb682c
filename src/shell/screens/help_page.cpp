/*
 * Turns the rows of a game's help table into a card with a picture above a list of rules. Help::of
 * sorts the rows by their first cell; the HelpPage constructor measures the rule texts, gives the
 * picture the height they leave, then spreads the rules over the rest. A written picture passes
 * line by line through piecesOf, and its pieces through widthOf and addPiece, which have to agree
 * on the size of a kind.
 */
#include "shell/screens/help_page.hpp"

#include "ui/button.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "ui/tile.hpp"

#include <map>

namespace quorbix {

namespace {

constexpr double pieceHeight = 48;

struct Piece {
    std::string kind;
    std::string text;
};

const std::map<std::string, Color, std::less<>> tileKinds{
    {"tiles", theme::tile},      {"blue", theme::blueTile}, {"yellow", theme::yellowTile},
    {"green", theme::greenTile}, {"pink", theme::pinkTile},
};

/// Tiles and emoji are written in runs, and drawn one by one.
std::vector<Piece> piecesOf(const Row& line) {
    std::vector<Piece> pieces;
    for (const std::string& cell : line) {
        // Only the first colon divides, so the text may hold more of them. A cell without one
        // serves as both kind and text, since npos + 1 wraps to 0.
        const std::size_t colon = cell.find(':');
        const std::string kind = cell.substr(0, colon);
        const std::string text = cell.substr(colon + 1);
        // "tiles:STONE" has no space and gives five pieces, S to E; "tiles:10 20" is split at the
        // space into two tiles, 10 and 20. Kinds other than tiles and emoji stay whole.
        const bool isRun = tileKinds.contains(kind) && text.find(' ') == std::string::npos;
        const bool isList = tileKinds.contains(kind) || kind == "emoji";
        for (std::string& item : isRun ? characters(text) : isList ? split(text, " ") : std::vector{text}) {
            pieces.push_back({kind, std::move(item)});
        }
    }
    return pieces;
}

double widthOf(const Node& node, const Piece& piece) {
    if (piece.kind == "emoji" || tileKinds.contains(piece.kind)) return pieceHeight;
    if (piece.kind == "icon") return 32;
    const double text = textWidth(node, piece.text, {19});
    if (piece.kind == "text" || piece.kind == "points") return text + 14;
    // Right and wrong cards get 28 more than a plain one, for the icon that addPiece gives them.
    return text + (piece.kind == "card" ? 32 : 60);
}

void addPiece(Node& line, Rect box, const Piece& piece) {
    const auto& [kind, text] = piece;
    const auto addCard = [&](ButtonStyle style, Icon icon) {
        style.card.corners = 12;
        line.add<Button>("piece", box, style.withInset(3), piece.text, icon);
    };
    if (tileKinds.contains(kind) && text == "_") {
        addSocket(line, box, theme::paperLip);
    } else if (tileKinds.contains(kind)) {
        line.add<Tile>("piece", box, text, kind == "tiles" ? theme::white : tileKinds.at(kind));
    } else if (kind == "emoji") {
        line.add<Picture>("piece", box.inset(4), text);
    } else if (kind == "icon") {
        line.add<IconView>("piece", box.inset(3), Icon{text}, theme::mutedInk);
    } else if (kind == "card") {
        addCard(buttons::plain, {});
    } else if (kind == "right") {
        addCard(buttons::right, {"check"});
    } else if (kind == "wrong") {
        addCard(buttons::wrong, {"close"});
    } else {
        line.add<Label>("piece", box, text, TextStyle{19, kind == "points" ? theme::right : theme::ink});
    }
}

/// Lays the lines out at full size, then scales them as one to fit the frame.
void drawPicture(Node& frame, const std::vector<Row>& lines) {
    Node& picture = frame.add("pieces", Rect{});
    Size size;
    for (const Row& line : lines) {
        const std::vector<Piece> pieces = piecesOf(line);
        Node& strip = picture.add("line", Rect{});
        double width = 0;
        for (const Piece& piece : pieces) {
            const Rect box{width, 0, widthOf(frame, piece), pieceHeight};
            addPiece(strip, box, piece);
            width = box.right();
        }
        strip.setBox({0, size.height, width, pieceHeight});
        size = {std::max(size.width, width), size.height + pieceHeight};
    }
    for (const auto& strip : picture.children()) strip->setCentre({size.width / 2, strip->centre().y});

    const Rect room = frame.bounds().inset(8, 5);
    picture.setBox(room.centred(size));
    picture.setScale(std::min({1.0, room.width / size.width, room.height / size.height}));
}

} // namespace

Help Help::of(const MenuEntry& entry, const Library& library) {
    Help help;
    const std::string table = numbered("help/", numberOf(entry.game));
    if (!library.has(table)) return help;

    for (const Row& row : library.table(table)) {
        if (row.at(0) == "picture") {
            help.picture.emplace_back(row.begin() + 1, row.end());
        } else if (row[0] == "mode") {
            help.modeCaptions.push_back(row.at(1));
        } else {
            // Any other first cell is taken as the name of the rule's icon, so a misspelt "mode"
            // becomes a rule.
            help.rules.push_back({row[0], row.at(1)});
        }
    }
    return help;
}

HelpPage::HelpPage(Node& parent, Rect box, const Help& help, Color accent, const std::function<void(Node&)>& ownPicture)
    : Card{parent, "page", box} {
    constexpr double leastRuleGap = 8;
    constexpr double tallestPicture = 170;
    const Rect room = face().inset(12);

    // The rules take the room that their texts need, and the picture what they leave.
    std::vector<Label*> texts;
    double textHeight = 0;
    for (const Help::Rule& rule : help.rules) {
        // The width is final from the start, since the height of the text is measured from it; the
        // 42 leaves 34 for the icon and 8 between.
        texts.push_back(&add<Label>("rule", room.rightPart(room.width - 42), rule.text,
                                    TextStyle::sentence(16, theme::ink, Align::Left)));
        textHeight += texts.back()->textBox().height;
    }
    const auto ruleCount = static_cast<double>(texts.size());
    // With 300 of room and three rules 90 high in all, 300 - 90 - 24 - 4 = 182 is cut to 170; the
    // 126 left below then make gaps of (126 - 90) / 3 = 12.
    const double pictureHeight =
        std::clamp(room.height - textHeight - ruleCount * leastRuleGap - 4, pieceHeight, tallestPicture);
    auto& frame = add<Card>("picture", room.topPart(pictureHeight), CardStyle::flat(theme::paper, 14));
    if (ownPicture) {
        ownPicture(frame);
    } else if (!help.picture.empty()) {
        drawPicture(frame, help.picture);
    }

    double top = frame.box().bottom() + 4;
    // The max keeps a page without rules from dividing by zero.
    const double ruleGap = (room.bottom() - top - textHeight) / std::max(ruleCount, 1.0);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Rect place{room.x, top, room.width, texts[i]->textBox().height + ruleGap};
        add<IconView>("icon", place.leftPart(34).centred({24, 24}), Icon{help.rules[i].icon}, accent);
        texts[i]->setBox(place.rightPart(texts[i]->box().width));
        top = place.bottom();
    }
}

} // namespace quorbix
