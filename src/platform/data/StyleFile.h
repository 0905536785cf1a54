#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/data/DataSections.h"
#include "platform/render/Geometry.h"

namespace platform {

// One member of a style: where its value stands in the file and which field
// of the style it fills.
template <class S>
struct StyleField {
    const char* section;
    const char* member;
    std::variant<float S::*, Vec2 S::*, Color S::*, std::string S::*> field;
};

// A style file read by tables of fields, so that every screen's look is read
// with the same checks: a number is a size or a time from 0 to
// DataSections::MaxNumber, a Vec2 two such numbers, a colour "#RRGGBB[AA]" or
// four numbers from 0 to 1, a string a picture in the art folder. Every miss
// names the file and the section.
class StyleFile {
public:
    // path is relative to the data folder; what names the style in messages.
    StyleFile(const std::string& path, std::string what)
        : file_(DataFile::PathOf(path)), root_(DataFile::Read(file_)), sections_(root_, file_, std::move(what)) {}

    template <class S>
    void Fill(S& style, std::initializer_list<StyleField<std::type_identity_t<S>>> fields) const {
        for (const auto& f : fields) {
            std::visit([&](auto field) { Take(f.section, f.member, style.*field); }, f.field);
        }
    }
    // For what a table cannot hold: lists and nested looks.
    const DataSections& Sections() const { return sections_; }
    const std::filesystem::path& Path() const { return file_; }
    DataError Error(const std::string& section, const std::string& what) const {
        return DataError(file_, section, what);
    }

private:
    void Take(const char* section, const char* member, float& out) const {
        out = sections_.Number(section, member);
    }
    void Take(const char* section, const char* member, Vec2& out) const {
        const auto pair = sections_.Numbers<2>(section, member);
        out = {pair[0], pair[1]};
    }
    void Take(const char* section, const char* member, Color& out) const {
        out = sections_.AnyColour(section, member);
    }
    void Take(const char* section, const char* member, std::string& out) const {
        out = sections_.Picture(section, member);
    }

    std::filesystem::path file_;
    DataFile::Json root_;
    DataSections sections_;
};

}  // namespace platform
