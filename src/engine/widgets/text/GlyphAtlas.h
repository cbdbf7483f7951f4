#pragma once

#include "engine/render/resources/Texture.h"
#include "engine/widgets/layout/Area.h"
#include "engine/widgets/text/Font.h"

#include <map>

namespace Corvane::Engine {

/// The pictures of the glyphs that have been drawn, packed on shelves in one texture.
class GlyphAtlas {
public:
    struct Entry {
        Area box;  ///< From the pen, in ems.
        Area uv;
    };

    static GlyphAtlas& Shared();

    /// Draws the glyph if it is new. When there is no room for it the entry is empty, and the atlas is full.
    Entry Find(const Font& font, std::uint32_t glyph, float screenPixelsPerEm);
    const Texture* GetTexture() const { return &_texture; }

    bool IsFull() const { return _isFull; }
    /// Forgets every glyph, and grows if it still can. Entries from before no longer hold.
    void MakeRoom();

private:
    GlyphAtlas();

    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    Entry Add(const Font::Bitmap& bitmap, int pixelsPerEm);

    Texture _texture;
    std::map<std::tuple<const Font*, std::uint32_t, int>, Entry> _entries;
    glm::ivec2 _free{0};  ///< On the topmost shelf.
    int _shelfHeight = 0;
    bool _isFull = false;
};

}  // namespace Corvane::Engine
