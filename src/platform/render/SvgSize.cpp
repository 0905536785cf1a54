/*
 * Reads the natural size of an SVG from its root tag without parsing the rest of the document.
 * Parse cuts out the tag, takes width and height where they are usable lengths, and fills in what
 * is missing from the view box. The intermediate results are views into the document's text.
 */
#include "platform/render/SvgSize.h"

#include <cctype>
#include <charconv>
#include <string>

namespace platform {
namespace {

// The cast matters because std::isspace is undefined for negative values other than EOF.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The value of attribute `name` inside one start tag.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        // A name must follow a space, so a search for "width" passes over "stroke-width" and goes
        // on.
        if (at == 0 || !IsSpace(tag[at - 1])) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const std::size_t end = tag.find(tag[i], i + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// A length in user units: a plain number or one in px; other units are not
// pixel sizes and read as absent.
std::optional<float> Length(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    float value = 0;
    auto [rest, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || value <= 0) return std::nullopt;
    std::string_view unit(rest, text->data() + text->size() - rest);
    // "24" and "24px" both give 24, while "100%" reads as absent.
    if (!unit.empty() && unit != "px") return std::nullopt;
    return value;
}

std::optional<Vec2> ViewBoxSize(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string numbers(*text);
    for (char& c : numbers) {
        if (c == ',') c = ' ';
    }
    float values[4] = {};
    const char* at = numbers.data();
    const char* end = numbers.data() + numbers.size();
    for (float& value : values) {
        while (at < end && IsSpace(*at)) ++at;
        auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc()) return std::nullopt;
        at = next;
    }
    // The first two numbers are the box's origin and are not needed: "0 0 48 24" gives 48 by 24.
    // Sizes of zero or less are refused, which keeps Parse's divisions valid.
    if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
    return Vec2{values[2], values[3]};
}

std::optional<std::string_view> RootTag(std::string_view document) {
    std::size_t start = document.find("<svg");
    // Skips longer names that merely begin with "<svg"; a space or '>' must follow.
    while (start != std::string_view::npos && start + 4 < document.size() && !IsSpace(document[start + 4]) &&
           document[start + 4] != '>') {
        start = document.find("<svg", start + 1);
    }
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t end = document.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    return document.substr(start, end - start);
}

}  // namespace

std::optional<Vec2> SvgSize::Parse(std::string_view document) {
    const std::optional<std::string_view> tag = RootTag(document);
    if (!tag) return std::nullopt;
    const std::optional<float> width = Length(Attribute(*tag, "width"));
    const std::optional<float> height = Length(Attribute(*tag, "height"));
    if (width && height) return Vec2{*width, *height};
    const std::optional<Vec2> box = ViewBoxSize(Attribute(*tag, "viewBox"));
    if (!box) return std::nullopt;
    // The view box supplies the proportions: width 100 with a box of 48 by 24 gives height 50.
    if (width) return Vec2{*width, *width * box->y / box->x};
    if (height) return Vec2{*height * box->x / box->y, *height};
    return box;
}

}  // namespace platform
