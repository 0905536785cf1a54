#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/data/DataFile.h"
#include "platform/render/Geometry.h"

namespace platform {

// A style file read section by section: {"section": {"member": value}},
// colours as four numbers from 0 to 1 in a "colors" section. Every number is
// a size or a time, so from 0 to MaxNumber. Every miss names the file and the
// section.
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
    static constexpr float MaxNumber = 10000;

    float Number(const char* entry, const char* member) const {
        return DataFile::GetInRange<float>(Entry(entry), member, 0, MaxNumber, file_, entry);
    }
    // Sizes such as one per row of a list.
    template <std::size_t N>
    std::array<float, N> Numbers(const char* entry, const char* member) const;
    Color Colour(const char* member) const;
    // A colour written "#RRGGBB" or "#RRGGBBAA".
    Color HexColour(const char* entry, const char* member) const;
    // A colour in either form: hex text or four numbers from 0 to 1.
    Color AnyColour(const char* entry, const char* member) const;
    // Paths of pictures in the art folder, checked as PictureFile does.
    std::string Picture(const char* entry, const char* member) const;
    template <std::size_t N>
    std::array<std::string, N> Pictures(const char* entry, const char* member) const;

private:
    void CheckPicture(const std::string& path, const std::string& place) const;
    template <std::size_t N>
    std::array<float, N> Within(const char* entry, const char* member, float max) const;

    const DataFile::Json& root_;
    const std::filesystem::path& file_;
    std::string what_;
};

template <std::size_t N>
std::array<float, N> DataSections::Numbers(const char* entry, const char* member) const {
    return Within<N>(entry, member, MaxNumber);
}

template <std::size_t N>
std::array<std::string, N> DataSections::Pictures(const char* entry, const char* member) const {
    const auto paths = Get<std::array<std::string, N>>(entry, member);
    for (std::size_t i = 0; i < N; ++i) {
        CheckPicture(paths[i], std::string(entry) + "." + member + "[" + std::to_string(i) + "]");
    }
    return paths;
}

template <std::size_t N>
std::array<float, N> DataSections::Within(const char* entry, const char* member, float max) const {
    const auto numbers = Get<std::array<float, N>>(entry, member);
    for (float number : numbers) {
        if (!(number >= 0 && number <= max)) {
            throw DataError(file_, entry, std::string("\"") + member + "\" needs numbers from 0 to " +
                                              DataFile::Json(max).dump());
        }
    }
    return numbers;
}

}  // namespace platform
