/*
 * Checks text layout, drawing and picture decoding by painting on real canvases and examining the
 * resulting pixels. The fixture shares one typesetter and one canvas with two pixels to the unit:
 * set lays out text, onWhite paints over a fresh white stage, and inked measures what was drawn,
 * back in units. The repaint tests build pairs of canvases instead, paint one whole and the other
 * in pieces, and demand equal bitmaps.
 */
#include "hosts/common/assets.hpp"
#include "hosts/common/canvas.hpp"
#include "hosts/common/pictures.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace quorbix {
namespace {

constexpr Color white{0xFFFFFF};
constexpr Color red{0xFF0000};
constexpr Color blue{0x0000FF};

struct Drawing : testing::Test {
    std::shared_ptr<const TextLayout> set(std::string_view text, double wrapWidth = 0, Align align = Align::Left,
                                          std::vector<ColorSpan> spans = {}) {
        // At font size 20 a line is 25 units high, so the heights 25, 50 and 75 expected below
        // stand for one, two and three lines.
        return typesetter.layOut(text, {20}, wrapWidth, align, spans);
    }

    void onWhite(const std::function<void(Painter&)>& draw) {
        canvas.paint([&](Painter& painter, Rect) {
            // Filling the stage first wipes the previous drawing, so a test may call onWhite
            // repeatedly on the same canvas.
            painter.fillRect(stageBox, {}, white);
            draw(painter);
        });
    }

    /// The box, in units, around the pixels of a colour; around all that is not white if none is given.
    Rect inked(std::optional<Color> color = {}) const {
        // Stays empty when no pixel matches. An empty box must not pull the union towards the
        // origin, or no measured box could start elsewhere.
        Rect box;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const std::uint32_t pixel = canvas.pixel(x, y);
                // Dividing by 2 undoes the canvas scale: pixel 20 covers units 10 to 10.5.
                // Matching is exact, so blended edge pixels are missed when a colour is given but
                // counted when none is.
                if (color ? pixel == color->rgb : pixel != white.rgb) box = box.united({x / 2.0, y / 2.0, 0.5, 0.5});
            }
        }
        return box;
    }

    // Must be declared before the canvas, which is built from it.
    CairoTypesetter typesetter{findAssets() / "fonts"};
    Canvas canvas{typesetter, 2};
};

TEST_F(Drawing, LinesBreakBetweenWordsAndNeverInside) {
    const Size word = set("marmalade")->size();
    EXPECT_EQ(word.height, 25);
    // One unit more than a word has room for one word but not two. The space at the break adds
    // nothing to the width.
    EXPECT_EQ(set("marmalade marmalade", word.width + 1)->size(), (Size{word.width, 50}));
    // A word wider than the wrap width sticks out whole instead of being split.
    EXPECT_EQ(set("marmalade", 30)->size(), word);
    // The blank line between the two breaks takes up a full line.
    EXPECT_EQ(set("a\n\nb")->size().height, 75);
    EXPECT_EQ(set("")->size(), (Size{0, 25}));
    // Digits share one width, so a changing time does not shift the text around it.
    EXPECT_EQ(set("11:11")->size(), set("40:08")->size());
}

TEST_F(Drawing, FontsCoverTheLanguagesAndSayWhatTheyLack) {
    for (const char* text :
         {"Žluťoučký ğış ő ß ñ ą", "Ελληνικά ώ", "Русский їє", "a 🍎 🇫🇷 👩‍🚀 ❤️"}) {
        EXPECT_TRUE(typesetter.canSet(text)) << text;
    }
    EXPECT_FALSE(typesetter.canSet("漢"));
    // \xC3 opens a two-byte UTF-8 sequence that is never completed. Such text must still be laid
    // out, with something more to show than the bare word.
    EXPECT_GT(set("cut \xC3")->size().width, set("cut")->size().width);
    EXPECT_TRUE(typesetter.hasIcon({"arrow_back"}));
    EXPECT_FALSE(typesetter.hasIcon({"arrow_bag"}));
    for (const char* emoji : {"🍎", "🇧🇷", "👩‍🚀", "❤️", "1️⃣"})
        EXPECT_TRUE(typesetter.hasEmoji(emoji)) << emoji;
    // Two emoji in a row are not one emoji, even though the font can set both.
    EXPECT_FALSE(typesetter.hasEmoji("🍎🍎"));
    EXPECT_THROW(CairoTypesetter{"/nowhere"}, std::runtime_error);
}

TEST_F(Drawing, CapitalsAreCentredInTheirLineAndSpansKeepTheirColour) {
    // The span counts from the start of the text: five letters and the line break fill 0 to 5, so
    // 6 to 7 is the lone H of the second line.
    const auto text = set("HHHHH\nH", 0, Align::Centre, {{6, 7, red}});
    onWhite([&](Painter& painter) { painter.drawText(*text, {100, 100}, blue); });
    // Lines are 25 high and the text starts at y = 100, so the middles lie at 100 + 12.5 and 100 +
    // 25 + 12.5. Ordinary ascent and descent would put the capitals off these middles.
    EXPECT_NEAR(inked(blue).centre().y, 112.5, 0.5);
    EXPECT_NEAR(inked(red).centre().y, 137.5, 0.5);
    EXPECT_NEAR(inked(red).centre().x, 100 + text->size().width / 2, 0.5);
}

TEST_F(Drawing, IconsAndEmojiFillTheMiddleSquareAtAnySizeAndMirrored) {
    for (const double side : {16, 60, 200}) {
        for (const double mirror : {1, -1}) {
            for (const bool isIcon : {true, false}) {
                onWhite([&](Painter& painter) {
                    // The box is twice as high as it is wide, so the drawing has to pick the
                    // middle square rather than stretch. Centring it on the origin keeps the
                    // middle in place when x is mirrored.
                    const Rect box = Rect::around({}, {side, 2 * side});
                    painter.transform({mirror, 0, 0, 1, 200, 300});
                    isIcon ? painter.drawIcon({"circle"}, box, red) : painter.drawEmoji("🟥", box);
                });
                const Rect ink = inked();
                // The tolerance grows with the size, from 1.32 units at side 16 to 5 at side 200.
                EXPECT_LT(distance(ink.centre(), {200, 300}), 1 + side / 50) << side << mirror << isIcon;
                EXPECT_LE(ink.height, side);
                EXPECT_GT(ink.height, side * 0.8);
            }
        }
    }
}

TEST_F(Drawing, PaintingInPiecesLeavesNoSeamsAndTouchesNothingElse) {
    const auto scene = [&](Painter& painter, Rect) {
        // The gradient and the half-transparent layer are sensitive to pieces: a gradient fitted
        // to the piece, or a layer blended twice on a shared pixel, would change the result.
        painter.fillRect(stageBox, {}, {red, blue});
        painter.beginLayer();
        painter.drawText(*set("Seams 🍎 would show"), {20.3, 40.7}, white);
        painter.endLayer(0.5);
    };
    Canvas whole{typesetter, 1.37};
    Canvas pieces{typesetter, 1.37};
    whole.paint(scene);
    // At scale 1.37 the cut at x = 105.4 falls at 144.4, inside pixel column 144, so both
    // neighbouring pieces touch that column. This piece also starts outside the canvas on purpose.
    pieces.paint(scene, {-5, -5, 110.4, 800});
    // Column 146 lies just right of the piece and must still hold the zero of an unpainted canvas.
    EXPECT_EQ(pieces.pixel(146, 70), 0U);
    pieces.paint(scene, {105.4, 0, 400, 53.3});
    pieces.paint(scene, {105.4, 53.3, 400, 800});
    EXPECT_TRUE(pieces.bitmap().pixels == whole.bitmap().pixels);
}

TEST_F(Drawing, ShapesCutByThePiecesOfARepaintMatchTheWholePicture) {
    const auto scene = [](Painter& painter, Rect) {
        painter.fillRect(stageBox, {}, blue);
        for (int i = 0; i < 40; ++i) {
            // Integer division gives five rows of eight boxes. The odd steps and sizes make edges
            // and rounded corners land on fractions of pixels, where smoothing would betray a
            // difference.
            const Rect box{i % 8 * 49.37 + 3.1, i / 8 * 131.9 + 7.7, 44.4 + i % 3, 90.2 + i % 5};
            painter.fillRect(box, Corners{9}, i % 2 == 0 ? red : white);
        }
    };
    for (const double scale : {0.5, 1.0, 2.0}) {
        Canvas whole{typesetter, scale};
        Canvas pieces{typesetter, scale};
        whole.paint(scene);
        // The tiles below are painted over an already finished picture, so edge pixels blended a
        // second time would show up as a mismatch.
        pieces.paint(scene);
        for (double y = 0; y < stageBox.height; y += 41.9) {
            for (double x = 0; x < stageBox.width; x += 37.3) pieces.paint(scene, {x, y, 37.3, 41.9});
        }
        EXPECT_TRUE(pieces.bitmap().pixels == whole.bitmap().pixels) << scale;
    }
}

TEST_F(Drawing, AKeptPieceIsDrawnOnceAndStampedAsIfDrawnEachTime) {
    const auto piece = [](Painter& painter) {
        painter.fillPath(Path::ellipse({10, 10, 30, 40}), Fill{red, blue});
        painter.drawIcon({"star"}, {15, 15, 20, 20}, white);
    };
    // A snapshot of the canvas, needed because the second round paints over the first.
    const auto pixels = [&] {
        std::vector<std::uint32_t> all;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) all.push_back(canvas.pixel(x, y));
        return all;
    };
    // Both shifts are whole pixels, 120 units being 240 pixels, so a stamped copy can match a
    // fresh drawing exactly.
    const Transform shifts[] = {{1, 0, 0, 1, 0, 0}, {1, 0, 0, 1, 120, 60}};

    onWhite([&](Painter& painter) {
        for (const Transform& shift : shifts) {
            painter.save();
            painter.transform(shift);
            piece(painter);
            painter.restore();
        }
    });
    const auto drawn = pixels();

    int draws = 0;
    onWhite([&](Painter& painter) {
        for (const Transform& shift : shifts) {
            painter.save();
            painter.transform(shift);
            // The box leaves ten units around the ellipse, which ends at 40 and 50, so nothing is
            // cut off. Both rounds of the loop use the same key, hence a single call of the
            // drawing function.
            painter.drawKept("piece", {0, 0, 50, 60}, [&](Painter& on) { ++draws, piece(on); });
            painter.restore();
        }
    });
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(pixels(), drawn);
}

TEST_F(Drawing, ShapesWithNoSizeDoNotSpoilTheFrame) {
    // A Cairo context that has met an error, such as a transform scaled to zero, ignores further
    // drawing. The red square therefore comes last: it appears only if the empty shapes before it
    // did no harm.
    onWhite([&](Painter& painter) {
        painter.drawEmoji("🍎", {});
        painter.drawIcon({"star"}, {}, blue);
        painter.drawBitmap({1, 1, {0xFF0000FF}}, {});
        painter.fillRect({50, 50, -20, 20}, 5, {blue, red});
        painter.drawText(*typesetter.layOut("a", {0}, 10, Align::Left, {}), {}, blue);
        painter.fillRect({10, 10, 20, 20}, {}, red);
    });
    // The square's edges fall on whole pixels at scale 2, so the measured box is exact.
    EXPECT_EQ(inked(), (Rect{10, 10, 20, 20}));
}

TEST_F(Drawing, PicturesAreReadBackUnlessBrokenOrTooLarge) {
    const auto pngAt = [&](double scale) {
        Canvas picture{typesetter, scale};
        picture.paint([](Painter& painter, Rect) { painter.fillRect(stageBox, {}, Color{0x123456}); });
        // The process id keeps test processes running side by side from overwriting each other's
        // file.
        const std::filesystem::path file = testing::TempDir() + "quorbix-picture-" + std::to_string(getpid());
        picture.writePng(file);
        std::ostringstream bytes;
        bytes << std::ifstream{file}.rdbuf();
        remove(file);
        return bytes.str();
    };
    // Scale 0.1 makes the stage 40 by 72 pixels.
    const std::string png = pngAt(0.1);
    const auto picture = decodePicture(png);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 40);
    // Decoded pixels carry an opaque alpha byte above the colour.
    EXPECT_EQ(picture->pixels, std::vector<std::uint32_t>(40 * 72, 0xFF123456));

    EXPECT_FALSE(decodePicture(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(decodePicture("<html>"));
    // At scale 3 the same stage is 1200 by 2160 pixels, more than decodePicture accepts.
    EXPECT_FALSE(decodePicture(pngAt(3)));
}

} // namespace
} // namespace quorbix
