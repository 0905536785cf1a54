/*
 * Splits label markup into runs that share one weight and one colour. Parse walks the text once,
 * skipping the tags SpanBuilder recognises and handing it the rest character by character. The
 * builder keeps bold as a depth and colours as a stack, and starts a new span when the current
 * style differs from the last span's.
 */
#include "platform/render/RichText.h"

#include <optional>

namespace platform {
namespace {

constexpr std::string_view ColorOpen = "<color=";

class SpanBuilder {
public:
    // The label's own colour stays at the bottom of the stack, so front() and back() are valid
    // throughout.
    SpanBuilder(bool bold, Color color) : boldDepth_(bold ? 1 : 0), colors_{color} {}

    // Applies the tag at the start of `rest`; returns its length, or 0 when
    // `rest` does not start with a known tag.
    std::size_t Tag(std::string_view rest) {
        if (rest.starts_with("<b>")) return Bold(+1, 3);
        if (rest.starts_with("</b>")) return Bold(-1, 4);
        if (rest.starts_with("</color>")) return CloseColor();
        if (rest.starts_with(ColorOpen)) return OpenColor(rest);
        return 0;
    }

    void Add(char c) {
        if (spans_.empty() || spans_.back().bold != Bold() || !(spans_.back().color == colors_.back())) {
            spans_.push_back({{}, Bold(), colors_.back()});
        }
        spans_.back().text += c;
    }

    std::vector<TextSpan> Take() { return std::move(spans_); }

private:
    bool Bold() const { return boldDepth_ > 0; }

    std::size_t Bold(int change, std::size_t length) {
        if (boldDepth_ + change >= 0) boldDepth_ += change;
        return length;
    }

    std::size_t CloseColor() {
        // The bottom entry is the label's colour and is not popped; the tag is still consumed.
        if (colors_.size() > 1) colors_.pop_back();
        return 8;
    }

    std::size_t OpenColor(std::string_view rest) {
        // "<color=#FF0000>" has its '>' at index 14, so the value is the 7 characters from index 7
        // and 15 are consumed. Returning 0 leaves a malformed tag as visible text.
        const std::size_t end = rest.find('>');
        if (end == std::string_view::npos) return 0;
        std::string value(rest.substr(ColorOpen.size(), end - ColorOpen.size()));
        std::optional<Color> color = ParseHex(value);
        if (!color) return 0;
        // The label's own opacity still fades tagged runs.
        color->a *= colors_.front().a;
        colors_.push_back(*color);
        return end + 1;
    }

    static std::optional<Color> ParseHex(const std::string& value) {
        if (value.size() != 7 && value.size() != 9) return std::nullopt;
        if (value[0] != '#') return std::nullopt;
        if (value.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) return std::nullopt;
        return Color::FromHex(value.c_str());
    }

    int boldDepth_;
    std::vector<Color> colors_;
    std::vector<TextSpan> spans_;
};

}  // namespace

std::vector<TextSpan> RichText::Parse(std::string_view markup, bool bold, Color color) {
    SpanBuilder builder(bold, color);
    for (std::size_t i = 0; i < markup.size();) {
        std::size_t tag = markup[i] == '<' ? builder.Tag(markup.substr(i)) : 0;
        if (tag > 0) {
            i += tag;
        } else {
            builder.Add(markup[i++]);
        }
    }
    return builder.Take();
}

std::string RichText::Strip(std::string_view markup) {
    std::string plain;
    for (const TextSpan& span : Parse(markup, false, Color::White())) plain += span.text;
    return plain;
}

}  // namespace platform
