/*
 * Finds a font file by family and weight, asking fontconfig first and trying the source's fallback
 * file second. Fontconfig tends to answer with some font even for an unknown family, so its match
 * counts only when it carries the wanted family name. Either path must also name a regular file,
 * or the result is empty.
 */
#include "platform/render/FontLocator.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <filesystem>

namespace platform {
namespace {

bool HasFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    // One font can list several family names, so they are tried in turn until the index runs out,
    // ignoring case.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
    }
    return false;
}

std::string FileOf(FcPattern* match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(file);
}

std::string MatchWithFontconfig(const FontSource& source) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(source.family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, source.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must run before FcFontMatch, which expects the configuration's rules and
    // the defaults to be in the pattern already.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    // The name is copied into a std::string here because fontconfig's text belongs to the match,
    // which is destroyed next.
    if (match != nullptr && HasFamily(match, source.family)) file = FileOf(match);
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

bool IsFile(const std::string& path) {
    std::error_code error;
    // The overload with an error code answers false for an unreadable path instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string FontSource::Describe() const {
    return "\"" + family + "\" " + (bold ? "bold" : "regular") + " (fontconfig, then " +
           (fallbackFile.empty() ? std::string("no fallback file") : fallbackFile) + ")";
}

std::string FontLocator::Find(const FontSource& source) {
    std::string file = MatchWithFontconfig(source);
    if (IsFile(file)) return file;
    return IsFile(source.fallbackFile) ? source.fallbackFile : std::string();
}

}  // namespace platform
