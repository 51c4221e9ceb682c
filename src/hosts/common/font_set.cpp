/*
 * Turns text into placed glyphs with Pango, and single glyphs into outlines and pictures with
 * HarfBuzz, from the four font files of one folder. The constructor builds a Fontconfig
 * configuration of just those files and one Pango layout, which each new shaping sets up afresh,
 * so two calls must not overlap. Text goes through a cache to the engine, which places it line by
 * line; symbols, outlines and pictures use the HarfBuzz fonts directly. Everything is worked out
 * at one large size and divided by it, so that results are in ems.
 */
#include "hosts/common/font_set.hpp"

#include "hosts/common/bounded_cache.hpp"
#include "hosts/common/handle.hpp"
#include "hosts/common/pictures.hpp"

#include <fmt/format.h>
#include <hb-ot.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>

namespace quorbix {
namespace {

template <typename Object> using GObjectHandle = Handle<Object, g_object_unref>;
using Config = Handle<FcConfig, FcConfigDestroy>;
using Description = Handle<PangoFontDescription, pango_font_description_free>;

// The family is a name given here, not the one in the file. Descriptions ask for it, and `faceOf`
// finds the face by it.
struct FontFile {
    const char* name;
    const char* family;
};

/// In the order of Face. Pango asks for the family "emoji" wherever it meets one in a text.
constexpr std::array fontFiles{
    FontFile{"Manrope-SemiBold.ttf", "semibold"},
    FontFile{"Manrope-ExtraBold.ttf", "extrabold"},
    FontFile{"MaterialIcons-Regular.ttf", "icons"},
    FontFile{"NotoColorEmoji.ttf", "emoji"},
};

/// All text is set at this one size, in Pango's units.
constexpr double em = 100 * PANGO_SCALE;
constexpr double spaceEms = 0.2;
// From this width on, text is not wrapped. Below it, the width in Pango's units stays under 10,000
// * 102,400 = 1,024,000,000, which fits an int.
constexpr double maxWrapEms = 10'000;
constexpr std::size_t shapeCacheBytes = 1 << 20;

const FcChar8* fontconfigText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

/// Fontconfig would load every glyph to learn what a font covers; the font's own table tells it at once.
void addFont(FcFontSet& fonts, const std::filesystem::path& file, const char* family, hb_face_t& face) {
    const Handle<hb_set_t, hb_set_destroy> characters{hb_set_create()};
    hb_face_collect_unicodes(&face, characters.get());
    const Handle<FcCharSet, FcCharSetDestroy> covered{FcCharSetCreate()};
    // Starting from the invalid value makes HarfBuzz give the first character of the set.
    for (hb_codepoint_t each = HB_SET_VALUE_INVALID; hb_set_next(characters.get(), &each);) {
        FcCharSetAddChar(covered.get(), each);
    }
    // The font set takes over the pattern, and the pattern keeps its own hold on the character
    // set, so `covered` may be released here.
    FcFontSetAdd(&fonts, FcPatternBuild(nullptr, FC_FILE, FcTypeString, file.c_str(), FC_INDEX, FcTypeInteger, 0,
                                        FC_FAMILY, FcTypeString, family, FC_FONTFORMAT, FcTypeString, "TrueType",
                                        FC_CHARSET, FcTypeCharSet, covered.get(), nullptr));
}

void releaseFontMap(PangoFontMap* map) {
    // A map lets go of its list of fonts only when its configuration changes.
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), nullptr);
    g_object_unref(map);
}

Path& pathOf(void* data) { return *static_cast<Path*>(data); }

/// Callbacks that add a glyph's steps to a Path.
Handle<hb_draw_funcs_t, hb_draw_funcs_destroy> makePen() {
    Handle<hb_draw_funcs_t, hb_draw_funcs_destroy> pen{hb_draw_funcs_create()};
    // Fonts have y running up and a Path has it running down, hence the minus. The top of a
    // capital at 73,728 units becomes -0.72 ems.
    const auto move = [](auto*, void* path, auto*, float x, float y, void*) { pathOf(path).moveTo({x / em, -y / em}); };
    const auto line = [](auto*, void* path, auto*, float x, float y, void*) { pathOf(path).lineTo({x / em, -y / em}); };
    const auto curve = [](auto*, void* path, auto*, float x1, float y1, float x2, float y2, float x, float y, void*) {
        pathOf(path).curveTo({x1 / em, -y1 / em}, {x2 / em, -y2 / em}, {x / em, -y / em});
    };
    // No callback is set for quadratic curves, as HarfBuzz then passes them on as cubic ones.
    hb_draw_funcs_set_move_to_func(pen.get(), move, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen.get(), line, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen.get(), curve, nullptr, nullptr);
    return pen;
}

struct CachedText {
    std::shared_ptr<const ShapedText> shaped;

    std::size_t bytes() const { return shaped->glyphs.capacity() * sizeof(ShapedText::Placed); }
};

} // namespace

// Members are destroyed in reverse order, so the layout goes before the font map that it draws on.
struct FontSet::Engine {
    struct LoadedFont {
        Handle<hb_font_t, hb_font_destroy> glyphs;
        Description description;
    };

    std::array<LoadedFont, fontFiles.size()> fonts;
    Handle<hb_draw_funcs_t, hb_draw_funcs_destroy> pen = makePen();
    Handle<PangoFontMap, releaseFontMap> map;
    GObjectHandle<PangoLayout> layout;
    // The key holds all that shaping depends on. Anything new that changes the result must join
    // it.
    BoundedCache<std::tuple<Face, double, Align, std::string>, CachedText> cache{shapeCacheBytes};

    const LoadedFont& font(Face face) const { return fonts.at(static_cast<std::size_t>(face)); }

    ShapedText shape(std::string_view text, Face face, double wrapEms, Align align) const;
    /// Adds the line's glyphs from x = 0, and tells its width.
    static double placeLine(ShapedText& text, const PangoLayoutLine& line, double baseline);
    static Face faceOf(PangoFont* font);
};

// Works because the configuration holds only the fonts of `fontFiles`, under the families given
// there, and in the order of Face.
Face FontSet::Engine::faceOf(PangoFont* font) {
    FcChar8* family = nullptr;
    FcPatternGetString(pango_fc_font_get_pattern(PANGO_FC_FONT(font)), FC_FAMILY, 0, &family);
    const auto isIt = [&](const FontFile& file) { return FcStrCmp(family, fontconfigText(file.family)) == 0; };
    return static_cast<Face>(std::ranges::find_if(fontFiles, isIt) - fontFiles.begin());
}

double FontSet::Engine::placeLine(ShapedText& text, const PangoLayoutLine& line, double baseline) {
    const char* characters = pango_layout_get_text(line.layout);
    double x = 0;
    for (const GSList* link = line.runs; link; link = link->next) {
        const auto& run = *static_cast<const PangoGlyphItem*>(link->data);
        // Pango may leave a run without a font, and such a run counts as ExtraBold.
        const Face face = run.item->analysis.font ? faceOf(run.item->analysis.font) : Face::ExtraBold;
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            // Clusters count from the start of the run, and the run's offset from the start of the
            // layout's text: cluster 3 of a run at byte 6 is byte 9.
            const auto byte =
                static_cast<std::size_t>(run.item->offset) + static_cast<std::size_t>(run.glyphs->log_clusters[i]);
            const bool isSpace = characters[byte] == ' ';
            // A space that follows an emoji may be given that font's, which is as wide as a picture.
            const double advance = isSpace && face == Face::Emoji ? spaceEms : info.geometry.width / em;
            // Spaces and empty glyphs get no entry, though their advance still moves x. A
            // character that no font has comes flagged as unknown and turns into the default
            // Glyph, with index 0.
            if (!isSpace && info.glyph != PANGO_GLYPH_EMPTY) {
                const Glyph glyph = info.glyph & PANGO_GLYPH_UNKNOWN_FLAG ? Glyph{} : Glyph{face, info.glyph};
                // Pango's y already runs down, so unlike in `makePen` no sign is turned.
                const Point origin{x + info.geometry.x_offset / em, baseline + info.geometry.y_offset / em};
                text.glyphs.push_back({glyph, origin, advance, byte});
            }
            x += advance;
        }
    }
    return x;
}

ShapedText FontSet::Engine::shape(std::string_view text, Face face, double wrapEms, Align align) const {
    // Pango needs valid UTF-8, so bad bytes are replaced in a copy. That copy ends in a null,
    // hence the length of -1 below. An empty view may have no data at all, so a literal stands in
    // for it.
    const Handle<char, g_free> valid{g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text))};
    pango_layout_set_text(layout.get(), valid.get(), -1);
    pango_layout_set_font_description(layout.get(), font(face).description.get());
    // Pango takes -1 as no limit. The extra unit makes up for the cast's rounding down, so that a
    // line exactly as wide as the limit still fits: 2.5 ems give 256,001.
    pango_layout_set_width(layout.get(), wrapEms > 0 && wrapEms < maxWrapEms ? static_cast<int>(wrapEms * em) + 1 : -1);

    // Each line is first hung on x = 0 by its left, middle or right; the widest then tells where that is.
    const double anchor = align == Align::Left ? 0 : align == Align::Centre ? 0.5 : 1;
    ShapedText shaped;
    for (const GSList* link = pango_layout_get_lines_readonly(layout.get()); link; link = link->next) {
        const std::size_t first = shaped.glyphs.size();
        // Puts capitals in the middle of the line's height, with as much room above them as below.
        // Empty text still has one line, so its height is not zero.
        const double baseline = shaped.size.height + (TextLayout::lineSpacing + capHeight) / 2;
        const double width = placeLine(shaped, *static_cast<const PangoLayoutLine*>(link->data), baseline);
        for (auto& placed : std::span{shaped.glyphs}.subspan(first)) placed.origin.x -= width * anchor;
        shaped.size = {std::max(shaped.size.width, width), shaped.size.height + TextLayout::lineSpacing};
    }
    // With centred lines of 6 and 4 ems, the first pass moves them by -3 and -2, and this one
    // moves both by 3, so they start at 0 and 1.
    for (auto& placed : shaped.glyphs) placed.origin.x += shaped.size.width * anchor;
    return shaped;
}

FontSet::FontSet(const std::filesystem::path& folder) : engine{std::make_unique<Engine>()} {
    // Pango starts by loading the system's configuration, unless there is one already.
    FcConfigSetCurrent(Config{FcConfigCreate()}.get());
    // No folder is named in this configuration, so building its fonts yields an empty list. It has
    // to be built all the same, since there is no list to fill before that.
    const Config config{FcConfigCreate()};
    FcConfigBuildFonts(config.get());
    FcFontSet& known = *FcConfigGetFonts(config.get(), FcSetSystem);

    for (std::size_t i = 0; i < fontFiles.size(); ++i) {
        const std::filesystem::path file = folder / fontFiles[i].name;
        // A file that cannot be opened gives an empty blob, and that a face without glyphs, so the
        // one check below catches missing and broken files alike.
        const Handle<hb_blob_t, hb_blob_destroy> bytes{hb_blob_create_from_file(file.c_str())};
        const Handle<hb_face_t, hb_face_destroy> face{hb_face_create(bytes.get(), 0)};
        if (hb_face_get_glyph_count(face.get()) == 0) {
            throw std::runtime_error{fmt::format("cannot read the font {}", file.string())};
        }
        addFont(known, file, fontFiles[i].family, *face);

        auto& [glyphs, description] = engine->fonts[i];
        // The font keeps the face, and the face its bytes, so both handles may go at the end of
        // the round.
        glyphs.reset(hb_font_create(face.get()));
        // The same scale as Pango's text, so that one division by `em` serves both libraries.
        hb_font_set_scale(glyphs.get(), em, em);
        description.reset(pango_font_description_new());
        // Pango keeps this pointer without copying, which works because the names are literals.
        pango_font_description_set_family_static(description.get(), fontFiles[i].family);
        pango_font_description_set_absolute_size(description.get(), em);
    }

    auto& map = engine->map;
    // The kind of font is named because only a map built on Fontconfig accepts a configuration of
    // our own.
    map.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config.get());
    const GObjectHandle<PangoContext> context{pango_font_map_create_context(map.get())};
    // Rounding would move glyphs to whole units, a hundredth of an em here, which would show in
    // large text.
    pango_context_set_round_glyph_positions(context.get(), false);
    // A fixed language keeps the user's locale from changing how text is shaped.
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    engine->layout.reset(pango_layout_new(context.get()));
    pango_layout_set_auto_dir(engine->layout.get(), false);

    // Letters are not joined: in a word game each must be seen, and coloured, on its own.
    const Handle<PangoAttrList, pango_attr_list_unref> attributes{pango_attr_list_new()};
    // The list takes over the attribute, which covers the whole text whatever is set later. With
    // `tnum` all digits are equally wide, so a changing number does not shift.
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("tnum, liga 0, calt 0"));
    pango_layout_set_attributes(engine->layout.get(), attributes.get());
}

FontSet::~FontSet() = default;

// The result is shared, so a caller's copy stays valid whatever becomes of the cache entry.
std::shared_ptr<const ShapedText> FontSet::shape(std::string_view text, Face face, double wrapEms, Align align) {
    const auto make = [&] {
        return CachedText{std::make_shared<const ShapedText>(engine->shape(text, face, wrapEms, align))};
    };
    return engine->cache.get({face, wrapEms, align, std::string{text}}, make).shaped;
}

// Shapes with one font and its default features, unlike the layout, since ligatures are what turn
// an icon's name or a joined emoji into one glyph.
std::optional<Glyph> FontSet::symbol(std::string_view text, Face face) {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    // An invisible character, such as the variation selector after a heart, would otherwise count
    // as a second glyph.
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(engine->font(face).glyphs.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // More than one glyph means that the characters did not combine, none that the text was empty,
    // and index 0 that the font lacks the character.
    if (count != 1 || glyphs->codepoint == 0) return std::nullopt;
    return Glyph{face, glyphs->codepoint};
}

// The pen's callbacks get `path` back as their data. A glyph without contours leaves it empty.
Path FontSet::outline(Glyph glyph) const {
    Path path;
    hb_font_get_glyph_shape(engine->font(glyph.face).glyphs.get(), glyph.index, engine->pen.get(), &path);
    return path;
}

std::optional<Bitmap> FontSet::picture(Glyph glyph) const {
    // The blob owns the bytes, so it must live until they are decoded. Without a picture it is
    // empty, and the decoder gets a length of 0.
    const Handle<hb_blob_t, hb_blob_destroy> png{
        hb_ot_color_glyph_reference_png(engine->font(glyph.face).glyphs.get(), glyph.index)};
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(png.get(), &length);
    return decodePicture({bytes, length});
}

} // namespace quorbix
