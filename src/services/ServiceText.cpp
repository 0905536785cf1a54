/*
 * Reads one string member of a data entry and throws a DataError naming the file and entry when
 * the text is empty, too long or holds control characters.
 */
#include "services/ServiceText.h"

#include <algorithm>

#include "platform/data/DataError.h"

std::string ServiceText::Read(const platform::DataFile::Json& entry, const char* member,
                              const std::filesystem::path& file, const std::string& entryName) {
    auto text = platform::DataFile::Get<std::string>(entry, member, file, entryName);
    // size() counts bytes, so Cyrillic in UTF-8, two bytes a letter, reaches 300 at 150 letters.
    // IsPrintable accepts an empty text, hence the separate test.
    if (text.empty() || text.size() > MaxLength || !IsPrintable(text)) {
        throw platform::DataError(file, entryName, std::string("\"") + member + "\" needs 1 to " +
                                                       std::to_string(MaxLength) + " printable characters");
    }
    return text;
}

bool ServiceText::IsPrintable(const std::string& text) {
    // Without the cast a signed char would make UTF-8 bytes negative, 0xD0 becoming -48, and they
    // would fail the comparison with a space.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= ' ' && c != 127; });
}
