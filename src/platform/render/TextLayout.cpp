/*
 * Turns a styled string into measured lines ready to be placed and drawn. Build sends the spans
 * from RichText through Tokenizer, which yields words, spaces and hard breaks, and hands these in
 * order to LineBuilder, which fills lines and gives every piece its x position. Fonts does the
 * measuring for both fitting and final positions. Text is cut on decoded code points, so no
 * character's bytes are split. Take and Finish move their results out, so a Tokenizer or
 * LineBuilder serves one string.
 */
#include "platform/render/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "platform/render/Emoji.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/RichText.h"
#include "platform/render/Utf8.h"

namespace platform {
namespace {

struct Fragment {
    std::string text;
    Typeface face = Typeface::Regular;
    Color color;
};

using Word = std::vector<Fragment>;

// Appends to the last fragment when face and colour match, so a plain line
// stays one piece and is measured and drawn in one call.
void AppendTo(std::vector<Fragment>& fragments, const Fragment& fragment) {
    if (!fragments.empty() && fragments.back().face == fragment.face && fragments.back().color == fragment.color) {
        fragments.back().text += fragment.text;
    } else {
        fragments.push_back(fragment);
    }
}

// The end of the emoji cluster (flag pair, modifiers, joined emoji) at `i`.
std::size_t EmojiClusterEnd(const std::u32string& cps, std::size_t i) {
    // Taking the first code point without a test keeps the result past `i`, which the callers'
    // loops need to advance.
    std::size_t j = i + 1;
    // Two indicators make one flag, so four in a row become two clusters.
    if (Emoji::IsRegionalIndicator(cps[i]) && j < cps.size() && Emoji::IsRegionalIndicator(cps[j])) ++j;
    while (j < cps.size() && Emoji::Extends(cps[j])) {
        // A joiner takes the next code point along, so base, joiner, base ends at i + 3; a joiner
        // at the very end counts alone and keeps j in range.
        j += (Emoji::IsJoiner(cps[j]) && j + 1 < cps.size()) ? 2 : 1;
    }
    return j;
}

std::size_t TextClusterEnd(const std::u32string& cps, std::size_t i) {
    std::size_t j = i + 1;
    while (j < cps.size() && Utf8::IsCombining(cps[j])) ++j;
    return j;
}

std::u32string Decode(std::string_view text) {
    std::u32string cps;
    for (std::size_t pos = 0; pos < text.size();) cps += Utf8::Next(text, pos);
    return cps;
}

std::string Encode(const std::u32string& cps, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) Utf8::Append(out, cps[i]);
    return out;
}

// The characters of a fragment, each with the marks that belong to it.
std::vector<std::string> Clusters(const Fragment& fragment) {
    const std::u32string cps = Decode(fragment.text);
    std::vector<std::string> clusters;
    for (std::size_t i = 0; i < cps.size();) {
        // The face can pick the rule because Tokenizer never mixes emoji and text in one fragment.
        std::size_t end = fragment.face == Typeface::Emoji ? EmojiClusterEnd(cps, i) : TextClusterEnd(cps, i);
        clusters.push_back(Encode(cps, i, end));
        i = end;
    }
    return clusters;
}

// A Space carries exactly one blank fragment, which LineBuilder reads with front(); a Newline
// carries none.
struct Token {
    enum class Kind { Word, Space, Newline } kind;
    Word fragments;
};

// Splits styled spans into words, spaces and hard breaks; a word may cross
// span boundaries ("<b>bold</b>ness" is one word).
class Tokenizer {
public:
    explicit Tokenizer(bool withEmoji) : withEmoji_(withEmoji) {}

    // A word still open at the end of a span stays in word_, so spans must come in text order.
    void Feed(const TextSpan& span) {
        const std::u32string cps = Decode(span.text);
        const Typeface textFace = span.bold ? Typeface::Bold : Typeface::Regular;
        for (std::size_t i = 0; i < cps.size();) {
            const char32_t cp = cps[i];
            const char32_t next = i + 1 < cps.size() ? cps[i + 1] : 0;
            if (cp == '\n' || cp == ' ' || cp == '\t') {
                Break(cp == '\n' ? Token::Kind::Newline : Token::Kind::Space, {" ", textFace, span.color});
                ++i;
            } else if (Emoji::Starts(cp, next)) {
                const std::size_t end = EmojiClusterEnd(cps, i);
                // Without the colour font emoji would show as empty boxes.
                if (withEmoji_) AppendTo(word_, {Encode(cps, i, end), Typeface::Emoji, span.color});
                // Skipped emoji do not end the word: without the font, letters on both sides of
                // one join up.
                i = end;
            } else {
                // Dropping the carriage return makes "\r\n" a single break.
                if (cp != '\r') AppendTo(word_, {Encode(cps, i, i + 1), textFace, span.color});
                ++i;
            }
        }
    }

    std::vector<Token> Take() {
        FlushWord();
        return std::move(tokens_);
    }

private:
    void Break(Token::Kind kind, const Fragment& space) {
        FlushWord();
        tokens_.push_back({kind, kind == Token::Kind::Space ? Word{space} : Word{}});
    }

    void FlushWord() {
        if (!word_.empty()) tokens_.push_back({Token::Kind::Word, std::move(word_)});
        word_.clear();
    }

    bool withEmoji_;
    Word word_;
    std::vector<Token> tokens_;
};

class Fonts {
public:
    explicit Fonts(int size) : size_(size), regular_(FontLibrary::Get(size, false)), emoji_(FontLibrary::Emoji()) {}

    TTF_Font* Regular() const { return regular_; }
    bool HasEmoji() const { return emoji_ != nullptr; }

    // With a text height of 40 and an emoji font height of 160 the scale is 0.25, so a glyph 136
    // wide takes up 34.
    float EmojiScale() const {
        if (regular_ == nullptr || emoji_ == nullptr) return 0;
        return static_cast<float>(TTF_FontHeight(regular_)) / static_cast<float>(TTF_FontHeight(emoji_));
    }

    float Measure(const Fragment& fragment) const {
        TTF_Font* font = For(fragment.face);
        int w = 0, h = 0;
        // A missing font or a failed measurement counts as zero width, so layout goes on.
        if (font == nullptr || TTF_SizeUTF8(font, fragment.text.c_str(), &w, &h) != 0) return 0;
        return fragment.face == Typeface::Emoji ? static_cast<float>(w) * EmojiScale() : static_cast<float>(w);
    }

private:
    TTF_Font* For(Typeface face) const {
        if (face == Typeface::Emoji) return emoji_;
        if (face == Typeface::Regular) return regular_;
        // Bold is looked up on first use; if there is none, the regular font is measured instead.
        if (bold_ == nullptr) bold_ = FontLibrary::Get(size_, true);
        return bold_ != nullptr ? bold_ : regular_;
    }

    int size_;
    TTF_Font* regular_;
    TTF_Font* emoji_;
    mutable TTF_Font* bold_ = nullptr;
};

// Greedy line filling: a word goes on the line when it fits, else it starts
// the next one. Spaces between words are kept only when a word follows them
// on the same line; spaces at the start of a paragraph indent it.
class LineBuilder {
public:
    LineBuilder(const Fonts& fonts, float maxWidth) : fonts_(fonts), maxWidth_(maxWidth) {}

    void Add(const Token& token) {
        switch (token.kind) {
            case Token::Kind::Word: AddWord(token.fragments); break;
            case Token::Kind::Space: AddSpace(token.fragments.front()); break;
            case Token::Kind::Newline: EndLine(false); break;
        }
    }

    std::vector<TextLine> Finish() {
        // Text ending in a newline gets an empty last line ("a\n" gives two), while no tokens at
        // all give no lines.
        if (!line_.empty() || !lines_.empty()) EndLine(false);
        return std::move(lines_);
    }

    bool BrokeWord() const { return brokeWord_; }

private:
    // Zero or less means no limit. The margin absorbs rounding in summed widths, so 100.005 still
    // fits in 100.
    bool Fits(float width) const { return maxWidth_ <= 0 || width <= maxWidth_ + 0.01f; }

    // Blanks at the start of a wrapped line vanish, those opening a paragraph go on the line at
    // once, and those after a word wait in spaces_ until AddWord knows whether the next word fits.
    void AddSpace(const Fragment& space) {
        if (!hasWord_ && wrapped_) return;
        const float width = fonts_.Measure(space);
        if (!hasWord_) {
            Append(space, width);
            return;
        }
        spaces_.push_back(space);
        spacesWidth_ += width;
    }

    void AddWord(const Word& word) {
        float width = 0;
        for (const Fragment& fragment : word) width += fonts_.Measure(fragment);
        // With a limit of 100, a line of 60, a waiting space of 5 and a word of 40 need 105, so
        // the word moves down and EndLine drops the space.
        if (Fits(width_ + spacesWidth_ + width)) {
            // Width 0 here because the sum of the waiting spaces is added in one go below.
            for (const Fragment& space : spaces_) Append(space, 0);
            width_ += spacesWidth_;
            ClearSpaces();
            AppendWord(word, width);
            return;
        }
        if (hasWord_) {
            EndLine(true);
        } else {
            ClearLine();  // an indent that leaves no room for the word goes
        }
        if (Fits(width)) {
            AppendWord(word, width);
        } else {
            BreakLongWord(word);
        }
    }

    void AppendWord(const Word& word, float width) {
        for (const Fragment& fragment : word) Append(fragment, 0);
        width_ += width;
        hasWord_ = true;
    }

    void BreakLongWord(const Word& word) {
        for (const Fragment& fragment : word) {
            for (std::string& cluster : Clusters(fragment)) {
                Fragment piece{std::move(cluster), fragment.face, fragment.color};
                const float width = fonts_.Measure(piece);
                // Asking for hasWord_ puts at least one cluster on every line, even one wider than
                // the limit; otherwise an empty line would come before it.
                if (hasWord_ && !Fits(width_ + width)) {
                    EndLine(true);
                    brokeWord_ = true;
                }
                Append(piece, width);
                hasWord_ = true;
            }
        }
    }

    void Append(const Fragment& fragment, float width) {
        AppendTo(line_, fragment);
        width_ += width;
    }

    // The line is measured before ClearLine empties it; wrapped_ then tells AddSpace whether the
    // new line continues the paragraph.
    void EndLine(bool wrapped) {
        lines_.push_back(Measured(line_));
        ClearLine();
        wrapped_ = wrapped;
    }

    void ClearLine() {
        line_.clear();
        width_ = 0;
        hasWord_ = false;
        ClearSpaces();
    }

    void ClearSpaces() {
        spaces_.clear();
        spacesWidth_ = 0;
    }

    // Measures the merged fragments afresh instead of using width_, since a run drawn in one call
    // can differ from the sum of its parts through kerning.
    TextLine Measured(const std::vector<Fragment>& fragments) const {
        TextLine line;
        for (const Fragment& fragment : fragments) {
            const float width = fonts_.Measure(fragment);
            line.pieces.push_back({fragment.text, fragment.face, fragment.color, line.width, width});
            line.width += width;
        }
        return line;
    }

    const Fonts& fonts_;
    float maxWidth_;
    std::vector<Fragment> line_;
    float width_ = 0;
    bool hasWord_ = false;
    bool wrapped_ = false;
    std::vector<Fragment> spaces_;
    float spacesWidth_ = 0;
    std::vector<TextLine> lines_;
    bool brokeWord_ = false;
};

// The part of the free space that goes before the content: none, half or all of it.
float Share(HAlign align) { return align == HAlign::Center ? 0.5f : align == HAlign::Right ? 1.0f : 0.0f; }
float Share(VAlign align) { return align == VAlign::Middle ? 0.5f : align == VAlign::Bottom ? 1.0f : 0.0f; }

}  // namespace

float TextBlock::LineLeft(std::size_t line, HAlign align) const {
    // A line of 120 centred in a block of 200 starts at 40.
    return (size.x - lines[line].width) * Share(align);
}

TextBlock TextLayout::Build(std::string_view utf8, const TextStyle& style, float maxWidth) {
    TextBlock block;
    const Fonts fonts(style.size);
    if (fonts.Regular() == nullptr || utf8.empty()) return block;
    Tokenizer tokenizer(fonts.HasEmoji());
    for (const TextSpan& span : RichText::Parse(utf8, style.bold, style.color)) tokenizer.Feed(span);
    // LineBuilder reads a width of 0 as unlimited, which is how wrapping is turned off.
    LineBuilder builder(fonts, style.wrap ? maxWidth : 0);
    for (const Token& token : tokenizer.Take()) builder.Add(token);
    block.lines = builder.Finish();
    block.brokenWord = builder.BrokeWord();

    block.fontHeight = static_cast<float>(TTF_FontHeight(fonts.Regular()));
    block.lineHeight = static_cast<float>(TTF_FontLineSkip(fonts.Regular())) * style.lineSpacing;
    block.emojiScale = fonts.EmojiScale();
    for (const TextLine& line : block.lines) block.size.x = std::max(block.size.x, line.width);
    // The last line counts with its font height, not the line step: three lines with height 30 and
    // step 36 make 30 + 72 = 102.
    if (!block.lines.empty()) block.size.y = block.fontHeight + block.LineTop(block.lines.size() - 1);
    return block;
}

Vec2 TextLayout::PreferredSize(std::string_view utf8, const TextStyle& style, float maxWidth) {
    return Build(utf8, style, maxWidth).size;
}

// A block of 140 centred in a box of 100 at x = 10 lands at -10, sticking out 20 on each side.
Vec2 TextLayout::Place(Vec2 size, const TextStyle& style, Rect box) {
    return {box.x + (box.w - size.x) * Share(style.align), box.y + (box.h - size.y) * Share(style.valign)};
}

}  // namespace platform
