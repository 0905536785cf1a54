#include "platform/data/DataSections.h"

#include <array>

#include "platform/data/PictureFile.h"

namespace platform {

Color DataSections::Colour(const char* member) const {
    const auto c = Within<4>("colors", member, 1);
    return {c[0], c[1], c[2], c[3]};
}

std::string DataSections::Picture(const char* entry, const char* member) const {
    const auto path = Get<std::string>(entry, member);
    CheckPicture(path, std::string(entry) + "." + member);
    return path;
}

void DataSections::CheckPicture(const std::string& path, const std::string& place) const {
    PictureFile::Check(path, DataFile::PathOf("art"), file_, place);
}

}  // namespace platform
