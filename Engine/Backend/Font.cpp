/*
 * Sets UTF-8 text into lines with SDL_ttf and paints it as white pixels in which only the alpha
 * varies. typeset() does the shared work: glyphsOf() finds a face and metrics for each character,
 * endOfLine() breaks the lines, and then the lines are aligned. measure(), caret() and render()
 * all start from its result, so they agree on where text sits. The opened faces and the list of
 * fallbacks outlive the calls and are shared by them.
 */
#include "Engine/UI/Font.h"

#include "Engine/Backend/Sdl.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Storage/Files.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace Engine::Font {
namespace {

// In ems. Both are our own, so that text sits the same whichever font draws it.
constexpr float LINE_HEIGHT = 1.3f, BASELINE = 1.01f;
constexpr int LARGEST_SIZE = 512;

std::vector<std::string> fallbacks;

using FontPtr = SdlPtr<TTF_Font, TTF_CloseFont>;

// Null, and why, if the font cannot be opened.
std::pair<FontPtr, std::string> load(const std::string& name, int size) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        return {nullptr, std::string("No text can be drawn: ") + TTF_GetError()};
    const std::string path = Files::find(name);
    if (path.empty())
        return {nullptr, "The font " + name + " is missing"};
    FontPtr font(TTF_OpenFont(path.c_str(), size));
    std::string fault = font ? "" : "The font " + path + " is damaged: " + TTF_GetError();
    return {std::move(font), std::move(fault)};
}

// Every face keeps a copy of its font's tables, and changing its size drops the glyphs that it has drawn. A
// screen uses a few sizes, so each font keeps a few faces, and the one used longest ago takes a new size.
constexpr size_t FACES_PER_FONT = 4;

// The cache owns the face that is returned, and a later call for another size may resize it. One
// text uses one style and so one size per font, which keeps the pointers in its glyphs good until
// it is drawn.
TTF_Font* open(const std::string& name, const TextStyle& style) {
    struct Face {
        FontPtr font;
        int size = 0;
        uint64_t lastUsed = 0;
    };
    // Bold has its own faces because the style is set only when a face is opened, not when it is
    // resized.
    static std::map<std::pair<std::string, bool>, std::vector<Face>> fonts;
    static std::set<std::string> damaged; // said once
    static uint64_t uses = 0;
    if (damaged.contains(name))
        return nullptr;
    const int size = std::clamp<long>(std::lround(style.size), 1, LARGEST_SIZE);
    auto& faces = fonts[{name, style.bold}];
    auto face = std::ranges::find(faces, size, &Face::size);
    if (face == faces.end() && faces.size() >= FACES_PER_FONT) {
        face = std::ranges::min_element(faces, {}, &Face::lastUsed);
        TTF_SetFontSize(face->font.get(), size);
        face->size = size;
    } else if (face == faces.end()) {
        auto [opened, fault] = load(name, size);
        if (!opened) {
            Log::error("%s", fault.c_str());
            // Goes by name alone, so a font that failed to open is not tried again in either
            // weight.
            damaged.insert(name);
            return nullptr;
        }
        TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT);
        TTF_SetFontStyle(opened.get(), style.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        face = faces.insert(faces.end(), {std::move(opened), size});
    }
    face->lastUsed = ++uses;
    return face->font.get();
}

// Tries the style's own font, then the fallbacks in their order. Null if none has the character;
// an empty font name goes straight to the fallbacks.
TTF_Font* fontWith(char32_t character, const TextStyle& style) {
    const auto having = [&](const std::string& name) {
        TTF_Font* font = name.empty() ? nullptr : open(name, style);
        return font && TTF_GlyphIsProvided32(font, character) ? font : nullptr;
    };
    TTF_Font* font = having(style.font);
    for (auto name = fallbacks.begin(); !font && name != fallbacks.end(); ++name)
        font = having(*name);
    return font;
}

bool isJapanese(char32_t c) {
    // The first range holds the CJK punctuation, the kana and the common ideographs, the second
    // the full-width and half-width forms.
    return (c >= 0x3000 && c <= 0x9fff) || (c >= 0xff00 && c <= 0xffef);
}

// Japanese may break between any two characters, except next to punctuation that clings.
bool mayBreak(char32_t before, char32_t after) {
    // The space is listed so that it stays at the end of the line before and does not indent the
    // next one.
    constexpr std::u32string_view NEVER_FIRST =
        U" 、。，．・：；！？ー〜…）」』ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?)";
    constexpr std::u32string_view NEVER_LAST = U"（「『(";
    return (before == ' ' || isJapanese(before) || isJapanese(after)) &&
           NEVER_FIRST.find(after) == NEVER_FIRST.npos && NEVER_LAST.find(before) == NEVER_LAST.npos;
}

struct Glyph {
    size_t offset;      // in the text
    char32_t character; // '\n' ends every paragraph, the last included
    TTF_Font* font = nullptr;
    int advance = 0, overhang = 0; // the latter to the left of its position
    int x = 0, line = 0;
};

struct Typeset {
    std::vector<Glyph> glyphs;
    std::vector<int> lineWidths;
    int width = 0, lineHeight = 0;

    int height() const { return lineHeight * lineWidths.size(); }
};

std::vector<Glyph> glyphsOf(std::string_view text, const TextStyle& style) {
    std::vector<Glyph> glyphs;
    for (size_t offset = 0; offset < text.size();) {
        Glyph glyph{offset, Utf8::next(text, offset)};
        // Control characters get no font, so they take no width and are not drawn.
        if (glyph.character >= ' ') {
            glyph.font = fontWith(glyph.character, style);
            // The stored character changes too, so that measuring and drawing both use the
            // question mark. If no font has even that, the glyph stays empty.
            if (!glyph.font)
                glyph.font = fontWith(glyph.character = '?', style);
        }
        if (glyph.font) {
            TTF_GlyphMetrics32(glyph.font, glyph.character, &glyph.overhang, nullptr, nullptr, nullptr,
                               &glyph.advance);
            // Ink that starts at -3 gives an overhang of 3, by which render() moves the glyph
            // left. Ink that starts at or after the position gives 0.
            glyph.overhang = std::max(-glyph.overhang, 0);
        }
        glyphs.push_back(glyph);
    }
    // This end mark stops endOfLine(), gives empty text one line, and is the glyph that caret()
    // finds behind the last character.
    glyphs.push_back({text.size(), '\n'});
    return glyphs;
}

// Where the line that starts at `first` ends.
size_t endOfLine(const std::vector<Glyph>& glyphs, size_t first, float wrapWidth) {
    // 0 means that no break was found, since a real one lies after `first`.
    size_t lastBreak = 0;
    for (size_t at = first, width = 0;; ++at) {
        if (glyphs[at].character == '\n')
            return at + 1;
        if (at > first && mayBreak(glyphs[at - 1].character, glyphs[at].character))
            lastBreak = at;
        width += glyphs[at].advance;
        // With a width of 100 and advances of 30, the fourth glyph reaches 120: the line ends at
        // its last break, or before this glyph if it has none. A space may hang over the edge. The
        // first glyph is always accepted, or typeset() would never move on.
        if (wrapWidth > 0 && width > wrapWidth && at > first && glyphs[at].character != ' ')
            return lastBreak ? lastBreak : at;
    }
}

Typeset typeset(std::string_view text, const TextStyle& style) {
    Typeset set{glyphsOf(text, style), {}};
    set.lineHeight = std::lround(std::clamp<float>(style.size, 1, LARGEST_SIZE) * LINE_HEIGHT);
    for (size_t at = 0; at < set.glyphs.size();) {
        // `inked` stops at the last visible character, so trailing spaces do not count towards the
        // width or shift aligned lines.
        int x = 0, inked = 0;
        for (const size_t end = endOfLine(set.glyphs, at, style.wrapWidth); at < end; ++at) {
            Glyph& glyph = set.glyphs[at];
            glyph.line = set.lineWidths.size();
            glyph.x = x;
            x += glyph.advance;
            if (glyph.character > ' ')
                inked = x;
        }
        set.lineWidths.push_back(inked);
        set.width = std::max(set.width, inked);
    }
    for (auto& glyph : set.glyphs)
        glyph.x += (set.width - set.lineWidths[glyph.line]) * static_cast<int>(style.align) / 2;
    return set;
}

// Merges one glyph into the image, clipped at its edges. The larger alpha wins, so overlapping
// glyphs and the copies that form an outline do not erase each other.
void stamp(Image& image, const SDL_Surface& glyph, int left, int top) {
    for (int y = std::max(-top, 0); y < std::min(glyph.h, image.height - top); ++y) {
        const auto* row = static_cast<const uint32_t*>(glyph.pixels) + y * glyph.pitch / 4;
        for (int x = std::max(-left, 0); x < std::min(glyph.w, image.width - left); ++x) {
            uint8_t& alpha = image.pixels[(top + y) * image.width + left + x].a;
            // Blended glyphs come as 32-bit ARGB, with the alpha in the top byte.
            alpha = std::max<uint8_t>(alpha, row[x] >> 24);
        }
    }
}

} // namespace

// A font is opened when it first draws, which for a fallback may be never: the launch only looks at the
// start of each, which says whether it is a font at all.
void setFallbacks(std::vector<std::string> fonts) {
    // The first signature starts with a zero byte, so its length has to be given.
    constexpr std::string_view SIGNATURES[] = {{"\0\1\0\0", 4}, "OTTO", "true", "ttcf"};
    for (const auto& name : fonts) {
        const std::string path = Files::find(name);
        if (path.empty())
            throw ResourceError("The font " + name + " is missing");
        std::string start(4, '\0');
        std::ifstream(path, std::ios::binary).read(start.data(), start.size());
        if (std::ranges::find(SIGNATURES, start) == std::end(SIGNATURES))
            throw ResourceError("The font " + path + " is damaged: it is no TrueType or OpenType font");
    }
    // Reached only once all fonts have passed; after an exception the former list still stands.
    fallbacks = std::move(fonts);
}

bool covers(std::string_view text) {
    for (size_t offset = 0; offset < text.size();)
        if (const char32_t character = Utf8::next(text, offset); character >= ' ' && !fontWith(character, {}))
            return false;
    return true;
}

Size measure(std::string_view text, const TextStyle& style) {
    const Typeset set = typeset(text, style);
    return {static_cast<float>(set.width), static_cast<float>(set.height())};
}

Rect caret(std::string_view text, const TextStyle& style, size_t offset) {
    const Typeset set = typeset(text, style);
    // An offset inside a multi-byte character leads to the next glyph, and one past the end to the
    // end mark. The search relies on the glyphs being in order of offset.
    const Glyph& next =
        *std::ranges::lower_bound(set.glyphs, std::min(offset, text.size()), {}, &Glyph::offset);
    const float height = set.lineHeight;
    return {static_cast<float>(next.x), next.line * height, 0, height};
}

Image render(std::string_view text, const TextStyle& style, int outline) {
    const Typeset set = typeset(text, style);
    Image image{set.width + 2 * outline, set.height() + 2 * outline, {}};
    image.pixels.assign(image.width * image.height, WHITE.faded(0));
    // At size 20 a line is 26 high and its baseline lies at 20. Taking off each font's ascent
    // below puts glyphs from different fonts on that same baseline.
    const int baseline = std::lround(set.lineHeight / LINE_HEIGHT * BASELINE);
    for (const auto& glyph : set.glyphs) {
        const Surface drawn(glyph.font && glyph.character != ' '
                                ? TTF_RenderGlyph32_Blended(glyph.font, glyph.character, {255, 255, 255, 255})
                                : nullptr);
        if (!drawn)
            continue;
        const int left = glyph.x - glyph.overhang + outline;
        const int top = glyph.line * set.lineHeight + baseline - TTF_FontAscent(glyph.font) + outline;
        for (int dy = -outline; dy <= outline; ++dy)
            for (int dx = -outline; dx <= outline; ++dx)
                if (dx * dx + dy * dy <= outline * (outline + 1))
                    stamp(image, *drawn, left + dx, top + dy);
    }
    return image;
}

} // namespace Engine::Font
