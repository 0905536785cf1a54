// One file of the catalogue folder (or the tutorial's steps) replaced by the input and read as the
// start reads it. A DataError is the answer to a bad file; anything else
// escaping, and every sanitizer report, is a finding.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "core/LifeTuning.h"
#include "economy/Catalogue.h"
#include "economy/DebuffManager.h"
#include "economy/ItemsController.h"
#include "shell/LocalizationController.h"
#include "tutorial/TutorBook.h"

namespace {

const fuzz::Files Lists = {
    "catalogue/clothes.json",  "catalogue/cars.json",         "catalogue/homes.json",
    "catalogue/foods.json",    "catalogue/families.json",     "catalogue/cats.json",
    "catalogue/dogs.json",     "catalogue/parrots.json",      "catalogue/works.json",
    "catalogue/studies.json",  "catalogue/study_premium.json", "catalogue/works_additional.json",
    "catalogue/healths.json",  "catalogue/moods.json",        "catalogue/debuffs.json",
    "catalogue/life_tuning.json", "tutorial/tutorial.json"};

void Read(const std::filesystem::path& file) {
    const auto name = file.filename();
    if (name == "debuffs.json") {
        DebuffManager::LoadDebuffs();
    } else if (name == "life_tuning.json") {
        LifeTuning::Read();
    } else if (name == "tutorial.json") {
        TutorBook::Load();
    } else {
        Catalogue::Load(file.parent_path());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartWith(Lists);
    // The debuffs name entries of the catalogue as the game has it.
    ItemsController::LoadedCatalogue();
    // The tutorial's lines are looked up in the text tables.
    LocalizationController::LoadTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadAsFile(Lists, data, size, Read);
    return 0;
}
