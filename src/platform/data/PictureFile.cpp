/*
 * Refuses a picture path from a data file at the first test it fails: the path text, then the file
 * on disk, then its bytes. Each refusal is a DataError carrying the data file and entry, even when
 * the failure came from reading the picture.
 */
#include "platform/data/PictureFile.h"

#include <string_view>

#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/render/SvgSize.h"

namespace platform {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";

bool IsPicture(const std::string& bytes) {
    if (bytes.starts_with(PngSignature)) return true;
    return SvgSize::Parse(bytes).has_value();
}

}  // namespace

void PictureFile::Check(const std::string& path, const std::filesystem::path& artFolder,
                        const std::filesystem::path& file, const std::string& entry) {
    if (path.empty()) return;
    const std::filesystem::path relative(path);
    bool escapes = relative.is_absolute();
    // Compares whole components, so "a/../b.png" is refused although it would end up inside, while
    // a name like "a..b.png" passes.
    for (const auto& part : relative) escapes = escapes || part == "..";
    if (escapes) throw DataError(file, entry, "\"" + path + "\" leaves the art folder");
    const std::filesystem::path picture = artFolder / relative;
    // With an error code, a failed lookup gives false instead of throwing a filesystem_error past
    // the callers.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(picture, ec)) {
        throw DataError(file, entry, "the picture \"" + path + "\" does not exist");
    }
    std::string bytes;
    try {
        bytes = DataFile::ReadBytes(picture);
    } catch (const DataError&) {
        throw DataError(file, entry, "the picture \"" + path + "\" cannot be read");
    }
    if (bytes.empty()) throw DataError(file, entry, "the picture \"" + path + "\" is empty");
    if (!IsPicture(bytes)) throw DataError(file, entry, "\"" + path + "\" is not a picture");
}

}  // namespace platform
