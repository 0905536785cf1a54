// The JSON reader of every data file and its typed getters: any text, then
// every member of the result read as each kind the game asks for.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/data/DataFile.h"
#include "platform/data/DataSections.h"
#include "platform/data/JsonText.h"

namespace {

using platform::DataError;
using platform::DataFile;
using Json = DataFile::Json;

// A name to hand to the getters; the JSON itself comes from memory.
const std::filesystem::path File = "fuzz.json";

// Each getter on its own: a DataError is the answer to a member of another kind.
template <typename F>
void Try(F&& read) {
    try {
        read();
    } catch (const DataError&) {
    }
}

// Asks for one member as ten kinds in turn. The results are dropped: what matters is whether
// something other than a DataError escapes, and one refusal does not stop the reads after it.
void ReadMember(const Json& entry, const char* member) {
    Try([&] { DataFile::Get<int>(entry, member, File, "e"); });
    Try([&] { DataFile::Get<float>(entry, member, File, "e"); });
    Try([&] { DataFile::Get<bool>(entry, member, File, "e"); });
    Try([&] { DataFile::Get<std::string>(entry, member, File, "e"); });
    Try([&] { DataFile::Get<std::vector<float>>(entry, member, File, "e"); });
    Try([&] { DataFile::Get<std::vector<std::string>>(entry, member, File, "e"); });
    Try([&] { DataFile::Get<std::array<std::string, 3>>(entry, member, File, "e"); });
    Try([&] { DataFile::GetInRange<int>(entry, member, -1, 1000, File, "e"); });
    Try([&] { DataFile::GetInRangeOr<float>(entry, member, 0, 0, 1, File, "e"); });
    Try([&] { DataFile::Get<Json>(entry, member, File, "e"); });
}

// Takes the root as sections that hold members. For {"a": {"b": 1}, "c": 2} it asks for b of a in
// four ways and passes over c, which is not an object.
void ReadSections(const Json& root) {
    const platform::DataSections sections(root, File, "fuzz");
    for (const auto& section : root.items()) {
        if (!section.value().is_object()) continue;
        const char* name = section.key().c_str();
        for (const auto& entry : section.value().items()) {
            const char* member = entry.key().c_str();
            Try([&] { sections.Number(name, member); });
            Try([&] { sections.Numbers<4>(name, member); });
            Try([&] { sections.Colour(member); });
            Try([&] { sections.Picture(name, member); });
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Called for its effect: the data root is set before the first input arrives.
    fuzz::DataCopy();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Json root;
    try {
        root = platform::JsonText::Parse(fuzz::Text(data, size));
    } catch (const platform::JsonText::Error&) {
        // Text that is not JSON is an expected input, so it ends here like one that was read.
        return 0;
    }
    // The reads below look members up by name, which a bare list, number or string does not offer.
    // An empty object passes and the loops do nothing.
    if (!root.is_object()) return 0;
    // Covers the top level, nested objects included as members; ReadSections then goes one level
    // down.
    for (const auto& member : root.items()) ReadMember(root, member.key().c_str());
    ReadSections(root);
    return 0;
}
