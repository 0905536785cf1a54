// One text table replaced by the input and read as the start reads it.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "shell/LocalizationDictionary.h"

namespace {

const fuzz::Files Tables = {"text/Common.json", "text/GetPhraze.json", "text/Goals.json",
                            "text/Items.json",  "text/Mobile.json",    "text/Names.json",
                            "text/Tutor.json"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartWith(Tables);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadAsFile(Tables, data, size,
                     [](const std::filesystem::path& file) { LocalizationDictionary::FromFile(file); });
    return 0;
}
