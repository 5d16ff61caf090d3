/*
 * Finds the installed font files through fontconfig, then shapes text with HarfBuzz and draws
 * glyphs with FreeType. FaceFor chooses a typeface for a character, Shape turns a run in that
 * typeface into glyph indices with advances in ems, and Rasterize draws such an index, which means
 * something only in the typeface that it was shaped with. They share one Library, whose buffer,
 * stroker and open faces are changed by each call, so calls must not overlap.
 */
#include "engine/ui/text/fonts.hpp"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// The release function is part of the type, so the owning pointer need not carry it along.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

struct FaceSource {
    const char* family;
    const char* style;
    const char* package;
    /// Added to the thickness of every stroke, in ems: Noto's heaviest weight is thin beside M PLUS.
    float extraWeight;
    /// Letters need room for their added weight; ideographs have it in their square.
    float extraAdvance;
};

/// In the order of `Typeface`.
constexpr std::array<FaceSource, 5> kSources{{
    {"M PLUS 1", "Black", "fonts-mplus", 0, 0},
    {"Noto Sans CJK JP", "Bold", "fonts-noto-cjk", 0.045F, 0.02F},
    {"Noto Sans CJK JP", "Bold", "fonts-noto-cjk", 0.016F, 0},
    {"Noto Sans CJK SC", "Bold", "fonts-noto-cjk", 0.012F, 0},
    {"Noto Sans CJK TC", "Bold", "fonts-noto-cjk", 0.008F, 0},
}};

// A font collection holds several faces in one file, so the path alone does not name one.
struct FontFile {
    std::string path;
    int index = 0;
};

using FontFiles = std::array<FontFile, kSources.size()>;

const FcChar8* FcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

/// Lists rather than matches, since a match always answers, with whatever font is nearest.
FontFile Locate(FcConfig* config, const FaceSource& source) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, FcText(source.family));
    FcPatternAddString(pattern.get(), FC_STYLE, FcText(source.style));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config, pattern.get(), wanted.get()));

    // Will point into the found set, which keeps ownership; the text must be copied before that
    // set is released.
    FcChar8* path = nullptr;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
        throw std::runtime_error(fmt::format("The font \"{} {}\" is not installed (Debian package {})", source.family,
                                             source.style, source.package));
    }
    FontFile file{reinterpret_cast<const char*>(path)};
    // When the pattern has no index, the 0 set above stays.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
    return file;
}

FontFiles LocateAll() {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    FontFiles files;
    for (std::size_t i = 0; i < files.size(); ++i) files[i] = Locate(config.get(), kSources[i]);
    return files;
}

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

/// Takes a step that puts a new glyph in the old one's place, and leaves the old one when it fails.
template <class Step>
bool Replace(Owned<FT_GlyphRec, FT_Done_Glyph>& glyph, Step step) {
    // Ownership is let go for the step, because the FreeType calls made here free the old glyph
    // themselves when they succeed. Holding on to it would free it twice.
    FT_Glyph raw = glyph.release();
    const FT_Error error = step(&raw);
    glyph.reset(raw);
    return error == 0;
}

Bitmap ToBitmap(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    bitmap.left = glyph.left;
    // FreeType gives the height of the top row above the baseline. With a top of 10 and 14 rows,
    // the bottom is at -4, below the baseline.
    bitmap.bottom = glyph.top - bitmap.height;
    for (int y = 0; y < bitmap.height; ++y) {
        // FreeType's rows run from the top down and the bitmap's from the bottom up: of 14 rows, y
        // = 0 reads row 13.
        const std::uint8_t* row = coverage.buffer + std::ptrdiff_t{bitmap.height - 1 - y} * coverage.pitch;
        // Coverage in all four channels makes white with its alpha already multiplied in.
        for (int x = 0; x < bitmap.width; ++x) bitmap.At(x, y) = {row[x], row[x], row[x], row[x]};
    }
    return bitmap;
}

}  // namespace

struct Fonts::Library {
    struct Face {
        Owned<FT_FaceRec, FT_Done_Face> outlines;
        Owned<hb_font_t, hb_font_destroy> shaper;
    };

    /// Opens a face when it is first needed: most runs never show a Chinese character.
    Face& Open(Typeface typeface) {
        Face& face = faces[static_cast<std::size_t>(typeface)];
        // The outlines mark a face as open, so later calls reuse both halves.
        if (face.outlines) return face;

        const FontFile& file = files[static_cast<std::size_t>(typeface)];
        FT_Face opened = nullptr;
        if (FT_New_Face(freeType.get(), file.path.c_str(), file.index, &opened) != 0) {
            throw std::runtime_error(fmt::format("The font file {} cannot be read", file.path));
        }
        face.outlines.reset(opened);
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), file.index));
        // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
        // locals may let go here. No scale is set, so positions come in the font's own units, as
        // Shape expects.
        face.shaper.reset(hb_font_create(tables.get()));
        return face;
    }

    bool Has(Typeface typeface, char32_t character) {
        // Index 0 is the glyph for a missing character.
        return FT_Get_Char_Index(Open(typeface).outlines.get(), character) != 0;
    }

    FontFiles files = LocateAll();
    // The order of these members matters, as they are destroyed from last to first. The faces and
    // the stroker must go before the FreeType library that they belong to, since closing it also
    // frees its faces.
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    std::array<Face, kSources.size()> faces;
};

Fonts::Fonts() : _library(std::make_unique<Library>()) {
    FT_Library freeType = nullptr;
    if (FT_Init_FreeType(&freeType) != 0) throw std::runtime_error("FreeType cannot start");
    // Owned before the stroker is made, so that a failure there still closes the library.
    _library->freeType.reset(freeType);

    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(freeType, &stroker) != 0) throw std::runtime_error("FreeType cannot make a stroker");
    _library->stroker.reset(stroker);
}

// Stands here because destroying the pointer needs the complete Library.
Fonts::~Fonts() = default;

void Fonts::SetLanguage(std::string_view code) {
    // The choice for every code other than the two below.
    _regional = Typeface::SimplifiedChinese;
    if (code == "JA") _regional = Typeface::Japanese;
    if (code == "ZHTR") _regional = Typeface::TraditionalChinese;
}

Typeface Fonts::FaceFor(char32_t character) const {
    constexpr char32_t kFirstGreek = 0x370;
    constexpr char32_t kLastCyrillic = 0x52F;
    constexpr char32_t kFirstCjk = 0x2E80;
    // Decided by range alone, without asking whether the face has the character.
    if (character >= kFirstGreek && character <= kLastCyrillic) return Typeface::Cyrillic;

    // M PLUS has some ideographs too, but a sentence must not change face from one to the next.
    const Typeface first = character < kFirstCjk ? Typeface::Latin : _regional;
    const Typeface second = character < kFirstCjk ? _regional : Typeface::Latin;
    // When neither face has the character the first one keeps it. The second is asked, and so
    // perhaps opened, only if the first lacks it.
    return _library->Has(first, character) || !_library->Has(second, character) ? first : second;
}

std::vector<ShapedGlyph> Fonts::Shape(Typeface typeface, std::u32string_view run) {
    const Library::Face& face = _library->Open(typeface);
    hb_buffer_t* buffer = _library->buffer.get();
    hb_buffer_clear_contents(buffer);
    const int length = static_cast<int>(run.size());
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), length, 0, length);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Left unset, the language would come from the locale and override the face's regional forms.
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script, so the direction and language must be
    // set before it.
    hb_buffer_guess_segment_properties(buffer);
    // Without ligatures a caret can stand between any two letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(face.shaper.get(), buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto ems = [&](hb_position_t units) {
        return static_cast<float>(units) / static_cast<float>(face.outlines->units_per_EM);
    };
    const float extraAdvance = kSources[static_cast<std::size_t>(typeface)].extraAdvance;
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index and no longer a character. The cluster is a
        // position in the run, as the text went in as whole UTF-32 characters.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, ems(positions[i].x_advance) + extraAdvance,
                     ems(positions[i].x_offset), ems(positions[i].y_offset)};
    }
    return glyphs;
}

Bitmap Fonts::Rasterize(Typeface typeface, std::uint32_t glyph, const GlyphRaster& raster) {
    FT_Face face = _library->Open(typeface).outlines.get();
    // Without a resolution FreeType assumes 72 dots an inch, which makes a point one pixel.
    if (FT_Set_Char_Size(face, 0, Fixed(raster.size), 0, 0) != 0) return {};
    // Embedded bitmaps are refused because the steps below need an outline to work on.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Pos weight = Fixed(kSources[static_cast<std::size_t>(typeface)].extraWeight * raster.size);
    FT_Outline_Embolden(&face->glyph->outline, weight);
    // Emboldening grows the outline to the right and upwards, so half the weight is taken back to
    // keep it centred. At 40 pixels, 0.045 em is 1.8 pixels or 115 in 64ths, and the outline moves
    // back by 57.
    FT_Outline_Translate(&face->glyph->outline, Fixed(raster.shiftX) - weight / 2, -weight / 2);

    FT_Glyph copy = nullptr;
    // A copy, since the face's own slot is overwritten by the next glyph that it loads.
    if (FT_Get_Glyph(face->glyph, &copy) != 0) return {};
    Owned<FT_GlyphRec, FT_Done_Glyph> shape(copy);
    if (raster.outline > 0) {
        FT_Stroker stroker = _library->stroker.get();
        FT_Stroker_Set(stroker, Fixed(raster.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border alone, which when filled gives the whole letter grown by the
        // outline's width and not a hollow ring.
        if (!Replace(shape, [&](FT_Glyph* raw) { return FT_Glyph_StrokeBorder(raw, stroker, 0, 1); })) return {};
    }
    if (!Replace(shape, [](FT_Glyph* raw) { return FT_Glyph_To_Bitmap(raw, FT_RENDER_MODE_NORMAL, nullptr, 1); })) {
        return {};
    }
    // The cast holds only after the conversion above has succeeded, which makes the glyph a bitmap
    // glyph.
    return ToBitmap(*reinterpret_cast<FT_BitmapGlyph>(shape.get()));
}

}  // namespace engine
