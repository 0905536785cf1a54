#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/data/DataFile.h"

// A text of the services' data files: it reaches notifications and store
// pages, so it must be short and printable (no control characters).
class ServiceText {
public:
    static constexpr std::size_t MaxLength = 300;

    static std::string Read(const platform::DataFile::Json& entry, const char* member,
                            const std::filesystem::path& file, const std::string& entryName);
    static bool IsPrintable(const std::string& text);
};
