/*
 * Finds an installed font, shapes text into glyphs and draws those glyphs as bitmaps. Fontconfig
 * gives the file, which HarfBuzz and FreeType then both open at the same face, so that a glyph
 * number from shaping names the same outline when it is rasterized. Shaping works in fractions of
 * an em, so its result suits any size, while drawing takes a size in pixels. Both reuse state held
 * by the font although they are const, so calls on one font must not overlap.
 */
#include "engine/widgets/text/Font.h"

#include "engine/widgets/localization/Localization.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <map>

namespace Corvane::Engine {
namespace {

// The function is part of the type, so a handle stores nothing but its pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

struct FontFile {
    std::string path;
    int face = 0;  ///< Its place in a collection.
};

FontFile FindFile(const std::string& family, bool bold)
{
    // Listing, unlike matching, never answers with another font in place of a missing one.
    const Handle<FcPattern, FcPatternDestroy> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), FC_WEIGHT, FcTypeInteger,
                       bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, nullptr));
    const Handle<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Handle<FcConfig, FcConfigDestroy> installed(FcInitLoadConfigAndFonts());
    const Handle<FcFontSet, FcFontSetDestroy> found(FcFontList(installed.get(), wanted.get(), fields.get()));

    // The path belongs to the font set and is copied into the result before that set is released.
    FcChar8* path = nullptr;
    int face = 0;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch)
        throw Error("The font {} is missing. Install the package fonts-noto-cjk.", family);
    // Without an index in the pattern the face stays 0, the first in the file.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &face);
    return {reinterpret_cast<const char*>(path), face};
}

}  // namespace

// Members are destroyed in reverse order, so the face goes before its library. FT_Done_FreeType
// also frees the faces still open, and a face released after it would be freed twice.
struct Font::Handles {
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> outlines;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

const Font& Font::Selected(bool bold)
{
    // Fonts stay loaded, and map entries do not move, so the returned references remain valid. The
    // keys are views of the literals below; a view of a locale's code could dangle.
    static std::map<std::pair<std::string_view, bool>, Font> loaded;
    const std::string& code = Localization::Selected().code;
    // Locales other than these two, English among them, use SC.
    const std::string_view region = code == "ja" ? "JP" : code == "zh-Hant" ? "TC" : "SC";
    if (const auto found = loaded.find({region, bold}); found != loaded.end())
        return found->second;
    // If loading throws, nothing is stored, and the next call tries again.
    return loaded.try_emplace({region, bold}, fmt::format("Noto Sans CJK {}", region), bold).first->second;
}

Font::Font(const std::string& family, bool bold) : _handles(std::make_unique<Handles>())
{
    const FontFile file = FindFile(family, bold);
    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    FT_Init_FreeType(&library);
    // Owned before the face is opened, so that the throw below releases it.
    _handles->library.reset(library);
    if (FT_New_Face(library, file.path.c_str(), file.face, &outlines) != 0)
        throw Error("The font {} cannot be read. Reinstall the package fonts-noto-cjk.", file.path);
    _handles->outlines.reset(outlines);

    const Handle<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), file.face));
    // The HarfBuzz font keeps its own references to face and bytes, so the local handles may let
    // go. Its scale is left at the default, units per em, which Shape relies on.
    _handles->shaper.reset(hb_font_create(face.get()));
}

Font::~Font() = default;

std::vector<Font::Glyph> Font::Shape(std::string_view text) const
{
    hb_buffer_t* buffer = _handles->buffer.get();
    // Clearing also drops direction, language and script, so they are set for each text. Guessing
    // then fills in just what is still unset, here the script.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));  // The face, not the system, picks the forms.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->shaper.get(), buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const float em = _handles->outlines->units_per_EM;
    std::vector<Glyph> glyphs;
    // After shaping, codepoint holds a glyph number and not a character, and cluster is a byte
    // offset into the text: what follows one three-byte character has cluster 3. With 1000 units
    // per em, an advance of 500 becomes 0.5.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance / em,
                          Vector2(places[i].x_offset, places[i].y_offset) / em});
    return glyphs;
}

Font::Bitmap Font::Rasterize(std::uint32_t glyph, int pixelsPerEm) const
{
    const FT_Face face = _handles->outlines.get();
    // A width of 0 means the same as the height. A glyph that cannot be loaded gives an empty
    // bitmap.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
        return {};
    // This lives in the face's single glyph slot, which the next load overwrites, so the pixels
    // are copied out.
    const FT_Bitmap& drawn = face->glyph->bitmap;
    Bitmap bitmap{static_cast<int>(drawn.width), static_cast<int>(drawn.rows), face->glyph->bitmap_left,
                  face->glyph->bitmap_top};
    // Rows may be padded: with a width of 5 and a pitch of 8, three bytes are skipped after each
    // row, and the coverage is packed without gaps.
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(drawn.buffer + row * drawn.pitch, bitmap.width, std::back_inserter(bitmap.coverage));
    return bitmap;
}

}  // namespace Corvane::Engine
