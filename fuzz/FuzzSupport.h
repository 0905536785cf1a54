#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// What the fuzz targets share: a private copy of the game's data in which an
// input takes the place of one file, and the writing of their seed inputs.
namespace fuzz {

using Files = std::vector<std::string>;

// The copy of the game's data folder, made once a process in the temporary
// folder and set as the data root.
const std::filesystem::path& DataCopy();

std::string Text(const std::uint8_t* data, std::size_t size);

// An input that stands in for one of the files (paths below the data root):
// its first byte picks the file, the rest is the file's content. `read` runs
// with the content in place; the file is put back afterwards.
void WithFile(const Files& files, const std::uint8_t* data, std::size_t size,
              const std::function<void(const std::filesystem::path&)>& read);

// Inputs for WithFile: each file as the game has it.
std::vector<std::string> FileSeeds(const Files& files);

// For a target whose input stands in for one of the files: writes its seeds
// when asked, then makes the copy.
void StartWith(const Files& files);

// WithFile, where a DataError is the answer to a bad file; anything else
// escaping `read`, and every sanitizer report, is a finding.
void ReadAsFile(const Files& files, const std::uint8_t* data, std::size_t size,
                const std::function<void(const std::filesystem::path&)>& read);

// With COINSPIRE_FUZZ_SEEDS naming a folder, writes the seeds there and ends
// the process (tools/fuzz.sh makes the corpora so); else does nothing.
void WriteSeedsIfAsked(const std::vector<std::string>& seeds);

}  // namespace fuzz
