#pragma once

#include <filesystem>
#include <string>

#include "platform/data/DataFile.h"
#include "platform/render/Geometry.h"

namespace platform {

// A style file read section by section: {"section": {"member": value}},
// colours as four numbers in a "colors" section. Every miss names the file
// and the section.
class DataSections {
public:
    DataSections(const DataFile::Json& root, const std::filesystem::path& file, std::string what)
        : root_(root), file_(file), what_(std::move(what)) {}

    DataFile::Json Entry(const char* name) const {
        return DataFile::Get<DataFile::Json>(root_, name, file_, what_);
    }

    template <class T>
    T Get(const char* entry, const char* member) const {
        return DataFile::Get<T>(Entry(entry), member, file_, entry);
    }
    float Number(const char* entry, const char* member) const { return Get<float>(entry, member); }
    Color Colour(const char* member) const;

private:
    const DataFile::Json& root_;
    const std::filesystem::path& file_;
    std::string what_;
};

}  // namespace platform
