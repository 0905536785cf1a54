#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

// A data file that cannot be used: the start stops with this message, which
// names the file and the entry so the author can find it.
class DataError : public std::runtime_error {
public:
    DataError(const std::filesystem::path& file, const std::string& entry, const std::string& problem)
        : std::runtime_error(Compose(file, entry, problem)) {}

private:
    static std::string Compose(const std::filesystem::path& file, const std::string& entry,
                               const std::string& problem) {
        std::string text = file.string();
        if (!entry.empty()) text += ", entry \"" + entry + "\"";
        return text + ": " + problem;
    }
};

}  // namespace platform
