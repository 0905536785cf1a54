/*
 * Feeds fuzz inputs to code that reads its data from files. The target's setup calls StartWith,
 * which either writes seeds and exits or makes the copy. Each input then goes through ReadAsFile
 * to WithFile, which overwrites one file of the copy, runs the reader and restores the file. The
 * copy and the remembered originals last for the whole process.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/data/DataFile.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The copy, removed again when the process ends.
struct Copy {
    // The process id keeps parallel runs apart. A leftover folder with the same id is removed
    // first, as the copy would fail on files that already exist.
    Copy() : folder(fs::temp_directory_path() / ("coinspire-fuzz-" + std::to_string(getpid()))) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(COINSPIRE_FUZZ_DATA, folder / "data", fs::copy_options::recursive);
        data = folder / "data";
        platform::DataFile::SetRoot(data);
    }
    ~Copy() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
    fs::path data;
};

}  // namespace

const fs::path& DataCopy() {
    static const Copy copy;
    return copy.data;
}

std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

void WithFile(const Files& files, const std::uint8_t* data, std::size_t size,
              const std::function<void(const fs::path&)>& read) {
    static std::map<std::string, std::string> originals;
    if (size == 0) return;
    // With 17 files, byte 20 picks index 3. The list must not be empty.
    const std::string& relative = files[data[0] % files.size()];
    const fs::path file = DataCopy() / relative;
    auto original = originals.find(relative);
    // The original is read before the first overwrite and kept for later inputs.
    if (original == originals.end()) original = originals.emplace(relative, ReadAll(file)).first;
    WriteAll(file, Text(data + 1, size - 1));
    read(file);
    WriteAll(file, original->second);
}

std::vector<std::string> FileSeeds(const Files& files) {
    std::vector<std::string> seeds;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The index byte leads WithFile back to the same file. It reads the source folder because
        // no copy exists yet.
        seeds.push_back(std::string(1, static_cast<char>(i)) + ReadAll(fs::path(COINSPIRE_FUZZ_DATA) / files[i]));
    }
    return seeds;
}

void StartWith(const Files& files) {
    WriteSeedsIfAsked(FileSeeds(files));
    DataCopy();
}

void ReadAsFile(const Files& files, const std::uint8_t* data, std::size_t size,
                const std::function<void(const fs::path&)>& read) {
    // Catching inside the callback lets WithFile go on to restore the file.
    WithFile(files, data, size, [&read](const fs::path& file) {
        try {
            read(file);
        } catch (const platform::DataError&) {
        }
    });
}

void WriteSeedsIfAsked(const std::vector<std::string>& seeds) {
    const char* folder = std::getenv("COINSPIRE_FUZZ_SEEDS");
    if (folder == nullptr) return;
    fs::create_directories(folder);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        WriteAll(fs::path(folder) / ("seed-" + std::to_string(i)), seeds[i]);
    }
    std::exit(0);
}

}  // namespace fuzz
