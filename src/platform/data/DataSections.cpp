/*
 * Checks a style section's colours and pictures as they are read, so a bad value throws a
 * DataError naming its place instead of reaching the caller.
 */
#include "platform/data/DataSections.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/data/DataError.h"
#include "platform/data/PictureFile.h"

namespace platform {

Color DataSections::Colour(const char* member) const { return AnyColour("colors", member); }

Color DataSections::AnyColour(const char* entry, const char* member) const {
    const DataFile::Json section = Entry(entry);
    // The contains test comes first because indexing a const JSON object by an absent key is
    // undefined; an absent member falls through to Within, whose Get throws.
    if (section.contains(member) && section[member].is_string()) return HexColour(entry, member);
    const auto c = Within<4>(entry, member, 1);
    return {c[0], c[1], c[2], c[3]};
}

Color DataSections::HexColour(const char* entry, const char* member) const {
    const auto text = Get<std::string>(entry, member);
    // Length goes first so that text[0] and begin() + 1 exist; "#FFF", at four characters, is
    // refused.
    const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(),
                                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (!hex) {
        throw DataError(file_, std::string(entry) + "." + member, "is not a colour written #RRGGBB or #RRGGBBAA");
    }
    return Color::FromHex(text.c_str());
}

std::string DataSections::Picture(const char* entry, const char* member) const {
    const auto path = Get<std::string>(entry, member);
    CheckPicture(path, std::string(entry) + "." + member);
    return path;
}

void DataSections::CheckPicture(const std::string& path, const std::string& place) const {
    // Paths resolve against art below the data root, not the style file's folder.
    PictureFile::Check(path, DataFile::PathOf("art"), file_, place);
}

}  // namespace platform
