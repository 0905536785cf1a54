#pragma once

#include <filesystem>
#include <string>

namespace platform {

// A picture named by a data file: a path inside the art folder to a file that
// holds a picture (an SVG document with a size, or a PNG). Every data file
// that names pictures checks them this way, so a bad one stops the start.
class PictureFile {
public:
    // An empty path is an authored "nothing". Any other that leaves the art
    // folder, names no file, or names an empty file or one that is not a
    // picture throws a DataError naming the file and the entry.
    static void Check(const std::string& path, const std::filesystem::path& artFolder,
                      const std::filesystem::path& file, const std::string& entry);
};

}  // namespace platform
