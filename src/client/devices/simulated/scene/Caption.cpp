/*
 * Turns a line of text into a coverage mask and blends it into a picture. Caption::set() fetches
 * glyphs from the shared Fonts cache and merges them into the mask; Caption::draw() reads the mask
 * and may be called for many pictures after one set(). Fonts asks fontconfig for a face when none
 * of the open ones has a character, and FreeType renders the glyph.
 */
#include "Caption.h"

#include <QVector>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <mutex>

namespace halden::sim {

namespace {

struct Glyph {
    int left = 0;
    int top = 0; // above the base line
    int width = 0;
    int advance = 0;
    // Rows of width bytes, top row first with no gaps; empty for a blank such as a space.
    std::vector<std::uint8_t> coverage;
};

// The system's fonts, as glyphs. A character that the usual face lacks comes from one that has it.
class Fonts {
public:
    static Fonts& instance()
    {
        static Fonts fonts;
        return fonts;
    }

    // The reference outlives the lock: entries are never removed, and a std::map does not move
    // them when others are added. A character that fails to render is kept as an empty glyph with
    // no advance, so it takes up no room.
    const Glyph& glyph(uint character, int pixelSize)
    {
        const std::lock_guard lock(m_mutex);
        const auto [entry, added] = m_glyphs.try_emplace({character, pixelSize});
        if (added)
            entry->second = render(character, pixelSize);
        return entry->second;
    }

private:
    Fonts()
    {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        m_library.reset(library);
    }

    Glyph render(uint character, int pixelSize)
    {
        FT_Face face = faceFor(character);
        if (!face || FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0
            || FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
            return {};
        const FT_GlyphSlotRec& slot = *face->glyph;
        Glyph glyph{slot.bitmap_left,
                    slot.bitmap_top,
                    static_cast<int>(slot.bitmap.width),
                    static_cast<int>(slot.advance.x / 64),
                    {}};
        for (unsigned row = 0; row < slot.bitmap.rows; ++row) {
            // The pitch is the distance between rows in bytes and may exceed the width, so rows
            // are copied one at a time.
            const std::uint8_t* line = slot.bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot.bitmap.pitch;
            glyph.coverage.insert(glyph.coverage.end(), line, line + glyph.width);
        }
        return glyph;
    }

    FT_Face faceFor(uint character)
    {
        for (FT_Face face : m_faces) {
            if (FT_Get_Char_Index(face, character) != 0)
                return face;
        }
        const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
        using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
        // Fontconfig reads the charset in hexadecimal: A becomes charset=41.
        const QByteArray name = "DejaVu Sans,sans-serif:bold:roman:charset=" + QByteArray::number(character, 16);
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.constData())), FcPatternDestroy);
        if (!config || !wanted || !m_library)
            return nullptr;
        FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
        FcResult result = FcResultNoMatch;
        const Pattern found(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
        FcChar8* file = nullptr;
        FT_Face face = nullptr;
        if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch
            || FT_New_Face(m_library.get(), reinterpret_cast<const char*>(file), 0, &face) != 0)
            return nullptr;
        return m_faces.emplace_back(face);
    }

    // Guards the glyphs, the faces and the FreeType library; render() and faceFor() rely on
    // glyph() holding it.
    std::mutex m_mutex;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_library{nullptr, FT_Done_FreeType};
    std::vector<FT_Face> m_faces; // owned by the library
    std::map<std::pair<uint, int>, Glyph> m_glyphs;
};

} // namespace

void Caption::set(const QString& text, int pixelSize)
{
    if (text == m_text && pixelSize == m_pixelSize)
        return;
    m_text = text;
    m_pixelSize = pixelSize;

    std::vector<const Glyph*> glyphs;
    // Half the size is left free at both ends. At size 16 that is 8 pixels, with a height of 24
    // and the base line at 18.
    int pen = pixelSize / 2;
    m_width = 2 * pen;
    for (const uint character : text.toUcs4()) {
        glyphs.push_back(&Fonts::instance().glyph(character, pixelSize));
        m_width += glyphs.back()->advance;
    }
    m_height = pixelSize * 3 / 2;
    m_coverage.assign(static_cast<std::size_t>(m_width) * m_height, 0);

    const int baseLine = pixelSize * 9 / 8;
    for (const Glyph* glyph : glyphs) {
        // An empty glyph skips the loop, so its width of 0 never divides.
        for (int i = 0; i < static_cast<int>(glyph->coverage.size()); ++i) {
            const int x = pen + glyph->left + i % glyph->width;
            const int y = baseLine - glyph->top + i / glyph->width;
            // A glyph may reach past the mask, and is cut there. Where neighbours overlap, the
            // bits are merged so that neither wipes out the other.
            if (x >= 0 && x < m_width && y >= 0 && y < m_height)
                m_coverage[static_cast<std::size_t>(y) * m_width + x] |= glyph->coverage[i];
        }
        pen += glyph->advance;
    }
}

void Caption::draw(Picture& picture, Point position) const
{
    if (m_text.isEmpty())
        return;
    const int margin = m_pixelSize / 2;
    const auto place = [margin](int room, float share) {
        // Rounded down to even, so that the plate starts on a colour sample. With 440 pixels of
        // room and a margin of 8, shares 0 and 1 give 8 and 432. A caption too large for the
        // picture starts at the margin and is cut off by the loops below.
        return (margin + static_cast<int>(static_cast<float>(std::max(0, room - 2 * margin)) * share)) & ~1;
    };
    const int left = place(picture.width - m_width, position.x);
    const int top = place(picture.height - m_height, position.y);
    for (int y = top; y < std::min(top + m_height, picture.height); ++y) {
        for (int x = left; x < std::min(left + m_width, picture.width); ++x) {
            // The plate is the picture darkened: 200 becomes 85. Coverage then leads from there up
            // to 235, which is white in video range.
            const int plate = 10 + picture.y(x, y) * 3 / 8;
            const int coverage = m_coverage[static_cast<std::size_t>(y - top) * m_width + (x - left)];
            picture.y(x, y) = static_cast<std::uint8_t>(plate + (235 - plate) * coverage / 255);
            if (((x | y) & 1) == 0) {
                // Draws the colour towards grey, where 128 stays 128. Done once for a block of two
                // by two pixels, as a second pass would fade it further.
                picture.u(x, y) = static_cast<std::uint8_t>(96 + picture.u(x, y) / 4);
                picture.v(x, y) = static_cast<std::uint8_t>(96 + picture.v(x, y) / 4);
            }
        }
    }
}

} // namespace halden::sim
