/*
 * Turns a label's text into two meshes of glyph quads, one for shadows and one for letters. Shaped
 * parses and shapes the text again when something it depends on has changed, WrapIn breaks the
 * result into lines, and FitInto looks for a scale at which the block fits. Build then places each
 * line and asks the shared atlas for the pictures. LocalizedText does no drawing; it passes its
 * translated string to an event.
 */
#include "engine/widgets/text/Label.h"

#include "engine/widgets/layout/Canvas.h"
#include "engine/widgets/text/GlyphAtlas.h"

#include <limits>

namespace Corvane::Engine {
namespace {

// No glyph overflows this width, so only forced breaks end a line.
constexpr float Endless = std::numeric_limits<float>::infinity();
constexpr float SmallestScale = 0.5f;
constexpr float ShrinkStep = 0.94f;
constexpr Vector2 ShadowOffset{0.02f, -0.055f};  // Ems.

}  // namespace

void Label::Describe(Contract<Label>& contract)
{
    contract.Base<Graphic>()
        .Member("text", &Label::text)
        .Member("key", &Label::key)
        .Member("size", &Label::size)
        .Member("bold", &Label::bold)
        .Member("align", &Label::align)
        .Member("padding", &Label::padding)
        .Member("wrap", &Label::wrap)
        .Member("shrink", &Label::shrink)
        .Member("rich", &Label::rich)
        .Member("lineSpacing", &Label::lineSpacing)
        .Member("letterSpacing", &Label::letterSpacing)
        .Member("shadow", &Label::shadow)
        .Action("SetText", &Label::SetText);
}

void Label::OnCreate()
{
    Localize();
    Localization::OnLocaleChanged().Add(this, [this](const Locale&) { Localize(); });
}

void Label::Localize()
{
    if (!key.IsEmpty())
        text = key.Text();
}

void Label::SetText(const std::string& newText)
{
    // Without a key, Localize leaves the text alone when the language changes.
    key = {};
    text = newText;
}

const ShapedText& Label::Shaped()
{
    // The selected font is part of the comparison, so a change of face shapes the text again even
    // when the string is the same.
    if (Source now{text, {size, bold}, rich, letterSpacing, &Font::Selected(bold)}; now != _source) {
        RichText parsed = rich ? RichText::Parse(text, now.style) : RichText::Literal(text, now.style);
        _shaped = ShapedText(parsed, letterSpacing);
        _plain = std::move(parsed.plain);
        _source = std::move(now);
    }
    return _shaped;
}

const std::string& Label::PlainText()
{
    // _plain is filled in only while shaping, so that has to come first.
    Shaped();
    return _plain;
}

ShapedText::Block Label::WrapIn(float width)
{
    return Shaped().Wrap(wrap ? width : Endless, lineSpacing);
}

float Label::PreferredWidth()
{
    // Measured on unbroken lines at full size, even for a label that wraps or shrinks.
    return WrapIn(Endless).size.x + padding.Total().x;
}

float Label::PreferredHeight(float width)
{
    return WrapIn(width - padding.Total().x).size.y + padding.Total().y;
}

/// A single line gives way to the width, wrapped text to the height. A side of no length sets no limit.
Label::Fitted Label::FitInto(Vector2 room)
{
    Fitted fitted{WrapIn(room.x)};
    // Text 200 wide in a room of 150 gets 0.75. In a room of 80 it stops at 0.5 and sticks out.
    if (shrink && !wrap && room.x > 0 && fitted.block.size.x > room.x)
        fitted.scale = std::max(SmallestScale, room.x / fitted.block.size.x);
    const auto isTooHigh = [&] {
        return fitted.block.lines.size() > 1 && fitted.block.size.y * fitted.scale > room.y + 1;
    };
    // Each step wraps anew, since smaller letters fit more to a line: a room of 300 at scale 0.94
    // wraps at about 319 unscaled units. At most eleven steps are taken, down to about 0.506. A
    // block of one line is left as it is.
    while (shrink && wrap && room.y > 0 && isTooHigh() && fitted.scale * ShrinkStep >= SmallestScale) {
        fitted.scale *= ShrinkStep;
        fitted.block = WrapIn(room.x / fitted.scale);
    }
    return fitted;
}

void Label::Build(WidgetMeshes& meshes)
{
    const Area room = Rect::Of(*this).LocalArea().Inside(padding);
    // This also brings _shaped up to date, which the loop below reads directly.
    const auto [block, scale] = FitInto(room.Size());
    const float top = room.Place(block.size * scale, PointOf(align)).max.y;
    const float pixelsPerUnit = Canvas::Scale();

    GlyphAtlas& atlas = GlyphAtlas::Shared();
    WidgetMesh letters{.texture = atlas.GetTexture()};
    WidgetMesh shadows = letters;
    for (const ShapedText::Line& line : block.lines) {
        const float left = room.Place({line.width * scale, 0}, PointOf(align)).min.x;
        // Pens count from the start of the whole text, so the pen of the line's first glyph is
        // taken off.
        const Vector2 start(left - _shaped.Glyphs()[line.begin].pen * scale, top - line.baseline * scale);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const ShapedText::Glyph& glyph = _shaped.Glyphs()[i];
            if (glyph.isBlank)
                continue;
            const float em = glyph.size * scale;
            // The atlas wants pixels on the screen: size 36 at scale 0.5 with 2 pixels to the unit
            // asks for 36.
            const GlyphAtlas::Entry picture = atlas.Find(*glyph.font, glyph.id, em * pixelsPerUnit);
            const auto placedAt = [&](Vector2 pen) {
                return Area{pen + picture.box.min * em, pen + picture.box.max * em};
            };
            const Vector2 pen = start + (Vector2(glyph.pen, 0) + glyph.offset) * scale;
            // A tag's colour is still faded by the label's alpha: 0.8 under 0.5 gives 0.4. The
            // shadow fades the same way.
            letters.AddQuad(placedAt(pen), picture.uv,
                            glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color);
            if (shadow.a > 0)
                shadows.AddQuad(placedAt(pen + ShadowOffset * em), picture.uv, shadow.WithAlpha(shadow.a * color.a));
        }
    }
    meshes.push_back(std::move(shadows));
    meshes.push_back(std::move(letters));
}

void LocalizedText::Describe(Contract<LocalizedText>& contract)
{
    contract.Member("key", &LocalizedText::key).Member("onText", &LocalizedText::onText);
}

void LocalizedText::Refresh()
{
    if (!key.IsEmpty())
        onText(key.Text());
}

void LocalizedText::OnEnable()
{
    Localization::OnLocaleChanged().Add(this, [this](const Locale&) { Refresh(); });
    // The language may have changed while this was disabled and not listening.
    Refresh();
}

}  // namespace Corvane::Engine
