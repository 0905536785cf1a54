#include "platform/data/DataFile.h"

#include <array>
#include <fstream>

#include "platform/data/DataFolder.h"

namespace platform {
namespace {

std::filesystem::path& RootSlot() {
    static std::filesystem::path root;
    return root;
}

}  // namespace

const std::filesystem::path& DataFile::Root() {
    // Until someone chooses, the folder found beside the program.
    if (RootSlot().empty()) RootSlot() = DataFolder::Find();
    return RootSlot();
}

void DataFile::SetRoot(std::filesystem::path root) { RootSlot() = std::move(root); }

std::filesystem::path DataFile::PathOf(const std::string& relative) { return Root() / relative; }

DataFile::Json DataFile::Read(const std::filesystem::path& file) {
    try {
        return JsonText::Parse(ReadBytes(file));
    } catch (const JsonText::Error& e) {
        throw DataError(file, e.Where(), e.what());
    }
}

std::string DataFile::ReadBytes(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw DataError(file, "", "cannot be read (not a regular file)");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file, "", "cannot be read");
    std::string bytes;
    std::array<char, 64 * 1024> chunk{};
    try {
        // Read to the end rather than trust the size: the file may grow meanwhile.
        while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
            bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
            if (bytes.size() > maxBytes) {
                throw DataError(file, "", "is larger than " + std::to_string(maxBytes) + " bytes");
            }
        }
    } catch (const std::ios_base::failure&) {
        // The stream throws for a failed read (EIO) whatever its mask says.
        throw DataError(file, "", "cannot be read");
    }
    if (in.bad()) throw DataError(file, "", "cannot be read");
    return bytes;
}

}  // namespace platform
