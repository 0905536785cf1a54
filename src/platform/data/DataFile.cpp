#include "platform/data/DataFile.h"

#include <fstream>
#include <sstream>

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
    std::ifstream in(file);
    if (!in) throw DataError(file, "", "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return Json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(file, "", std::string("is not valid JSON (") + e.what() + ")");
    }
}

}  // namespace platform
