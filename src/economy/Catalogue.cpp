/*
 * Builds the game's catalogue from a folder of JSON lists and refuses data that breaks the
 * expected layout. Load takes items, studies, works and quicks in that order; a list is read into
 * typed entries, linked where its entries name others, and checked against the keys and order it
 * should have. The entries live in the catalogue's own containers, while the public lists and the
 * key maps hold pointers to them. References are resolved through those maps, so the entries they
 * name must be registered first. A failed check throws a DataError with the file and, where there
 * is one, the entry.
 */
#include "economy/Catalogue.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/data/PictureFile.h"

using platform::DataError;
using platform::DataFile;

namespace {

using Json = Catalogue::Json;
using Path = Catalogue::Path;

// How the list of one item type is laid out: its regular keys ("01"...,
// or "1"... with width 1) and then its premium keys ("1"...).
struct ItemLayout {
    const char* file;
    ItemType type;
    // A pointer to member, so that one loop in Load can fill a different list of the catalogue for
    // each row.
    std::vector<Item*> Catalogue::*list;
    int regular;
    int regularWidth;
    int premium;
};

// The clothes row asks for 13 entries: "01" to "11", then premium "1" and "2". A new item in a
// file needs its row's count raised as well, or CheckItemLayout refuses the file.
constexpr std::array<ItemLayout, 8> ItemLayouts = {{
    {"clothes.json", ItemType::Cloth, &Catalogue::Clothes, 11, 2, 2},
    {"cars.json", ItemType::Car, &Catalogue::Cars, 16, 2, 2},
    {"homes.json", ItemType::Home, &Catalogue::Homes, 16, 2, 0},
    {"foods.json", ItemType::Food, &Catalogue::Foods, 12, 2, 0},
    {"families.json", ItemType::Family, &Catalogue::Families, 5, 2, 0},
    {"cats.json", ItemType::Cat, &Catalogue::Cats, 1, 1, 1},
    {"dogs.json", ItemType::Dog, &Catalogue::Dogs, 1, 1, 1},
    {"parrots.json", ItemType::Parrot, &Catalogue::Parrots, 1, 1, 0},
}};

constexpr int StudyCount = 14;

// The flag chooses the list, the name prefix and Quick::isHealth. These files have no fixed count;
// Load takes it from what they hold.
constexpr std::array<std::pair<const char*, bool>, 2> QuickFiles = {
    {{"healths.json", true}, {"moods.json", false}}};

// Side works: the hundreds digit names their section, and they count from 11.
constexpr std::array<std::pair<int, int>, 7> AdditionalWorkGroups = {
    {{1, 4}, {2, 2}, {3, 2}, {4, 3}, {5, 5}, {6, 8}, {7, 3}}};

constexpr std::array<std::pair<const char*, WorkSection>, 9> SectionNames = {{
    {"s0", WorkSection::s0},
    {"s1", WorkSection::s1},
    {"s2", WorkSection::s2},
    {"s3", WorkSection::s3},
    {"s4", WorkSection::s4},
    {"s5", WorkSection::s5},
    {"s6", WorkSection::s6},
    {"s7", WorkSection::s7},
    {"sF", WorkSection::sF},
}};

// The member names ReadRequirement accepts. A new one has to be added both here and to the reads
// there: without this entry the file is refused, and without the read the member is accepted and
// ignored.
constexpr std::array<const char*, 11> RequirementMembers = {
    "neededCloth", "neededCar",     "neededHome",   "neededFood", "neededFamily", "neededStudy",
    "neededWork",  "neededWorkExp", "neededHealth", "neededMood", "neededMoney"};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Money the catalogue names: never below 0, and far enough below the int range
// that a month's sums of it stay inside.
constexpr int MaxAmount = 1'000'000'000;

int ReadAmount(const Json& entry, const char* member, const Path& file, const std::string& name) {
    return DataFile::GetInRange<int>(entry, member, 0, MaxAmount, file, name);
}

// A picture of the art folder, or none when the member is absent or empty.
std::string ReadPicture(const Json& entry, const char* member, const Path& file,
                        const std::string& name) {
    auto path = DataFile::GetOr<std::string>(entry, member, "", file, name);
    platform::PictureFile::Check(path, DataFile::PathOf("art"), file, name);
    return path;
}

// An entry is named by its common key, or by its place while it has no key.
std::string EntryName(const Json& entry, std::size_t position, const std::string& prefix) {
    // Works on unchecked data and doesn't throw for a missing or mistyped key, because the name is
    // needed to report that very fault. In the file of healths, key "03" gives "Health03", while a
    // fifth entry without a key is "#5". An isPremium that isn't a boolean counts as false here.
    const auto key = entry.find("key");
    if (key == entry.end() || !key->is_string()) return "#" + std::to_string(position + 1);
    const auto premium = entry.find("isPremium");
    const bool isPremium = premium != entry.end() && premium->is_boolean() && premium->get<bool>();
    return prefix + (isPremium ? "Premium" : "") + key->get<std::string>();
}

// The entries of a list file, each checked to be an object.
Json ReadEntries(const Path& file) {
    const Json root = DataFile::Read(file);
    Json entries = DataFile::Get<Json>(root, "entries", file, "");
    if (!entries.is_array()) throw DataError(file, "", "\"entries\" must be a list");
    // This check lets the later code call find and contains on an entry without testing its kind
    // first.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].is_object()) {
            throw DataError(file, "#" + std::to_string(i + 1), "must be an object");
        }
    }
    return entries;
}

template <class F>
void ForEachEntry(const Json& entries, const std::string& prefix, F&& visit) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        visit(entries[i], EntryName(entries[i], i, prefix));
    }
}

// The default sets both the fallback and the required length, so a list given in the file must
// have as many numbers as def.
std::vector<float> ReadNumbers(const Json& entry, const char* member, std::vector<float> def,
                               const Path& file, const std::string& name) {
    // Taken before def is moved from, since a moved-from vector can't be relied on to keep its
    // size.
    const std::size_t size = def.size();
    auto numbers = DataFile::GetOr<std::vector<float>>(entry, member, std::move(def), file, name);
    if (numbers.size() != size) {
        throw DataError(file, name, Quoted(member) + " needs " + std::to_string(size) + " numbers");
    }
    return numbers;
}

platform::Vec2 ReadMapPosition(const Json& entry, const Path& file, const std::string& name) {
    const auto xy = ReadNumbers(entry, "mapPosition", {0, 0}, file, name);
    return {xy[0], xy[1]};
}

std::array<float, 3> ReadMapScale(const Json& entry, const Path& file, const std::string& name) {
    const auto xyz = ReadNumbers(entry, "mapScale", {1, 1, 1}, file, name);
    return {xyz[0], xyz[1], xyz[2]};
}

// A value outside the table comes out as its number, so an error message can still be built for
// it.
std::string SectionName(WorkSection section) {
    for (const auto& [text, value] : SectionNames) {
        if (value == section) return text;
    }
    return std::to_string(static_cast<int>(section));
}

WorkSection ReadSection(const Json& entry, const Path& file, const std::string& name) {
    const auto text = DataFile::Get<std::string>(entry, "workSection", file, name);
    for (const auto& [sectionText, value] : SectionNames) {
        if (text == sectionText) return value;
    }
    throw DataError(file, name,
                    "\"workSection\" " + Quoted(text) + " is not a section (s0 ... s7, sF)");
}

// emplace leaves an existing entry in place and reports false, which is how a repeat is caught.
// CommonKey is called here, so the fields it is built from must be set before the call. Main and
// side works go into one map, so they can't share a key either; the same holds for the two study
// files.
template <class T>
void Register(std::unordered_map<std::string, T*>& byKey, T& entry, const Path& file,
              const std::string& name) {
    if (!byKey.emplace(entry.CommonKey(), &entry).second) {
        throw DataError(file, name, "the key is used twice");
    }
}

// Keys counted from 1, written with at least this many digits.
std::vector<std::string> Numbered(int count, int width) {
    std::vector<std::string> keys;
    for (int n = 1; n <= count; ++n) {
        std::string digits = std::to_string(n);
        // Adds the zeros needed to reach the width: 7 with width 2 gets one, giving "07", and 11
        // gets none. The max keeps a number longer than the width from asking for a negative
        // count, which would turn into a huge size.
        keys.push_back(std::string(std::max(0, width - static_cast<int>(digits.size())), '0') +
                       digits);
    }
    return keys;
}

// The hundreds digit names the section; each section counts from 1.
std::vector<std::string> MainWorkKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i <= WorkSectionIndexRange(WorkSection::s7)->last; ++i) {
        const WorkSection section = MainWorkSectionAt(i);
        const int hundreds = (static_cast<int>(section) + 1) * 100;
        // The place within the section, counted from 1, is added to the hundreds. For a section of
        // value 2 whose range starts at 9, place 10 gives 300 + 10 - 9 + 1 = 302.
        keys.push_back(std::to_string(hundreds + i - WorkSectionIndexRange(section)->first + 1));
    }
    return keys;
}

// The pair {1, 4} gives "111" to "114", as 1 * 100 + 10 + n, and the next pair gives "211" and
// "212". The order of the groups is the order the file must keep, 27 entries in all.
std::vector<std::string> AdditionalWorkKeys() {
    std::vector<std::string> keys;
    for (const auto& [hundreds, count] : AdditionalWorkGroups) {
        for (int n = 1; n <= count; ++n) keys.push_back(std::to_string(hundreds * 100 + 10 + n));
    }
    return keys;
}

void CheckCount(const Path& file, std::size_t actual, std::size_t expected) {
    if (actual == expected) return;
    throw DataError(file, "",
                    "holds " + std::to_string(actual) + " entries where " +
                        std::to_string(expected) + " are expected");
}

// The count is checked first, so keys[i] stays in range. The comparison uses the plain key, such
// as "07", not the common key with its prefix. As the expected keys are in order, a swapped,
// missing or repeated entry is refused too.
template <class T>
void CheckKeys(const Path& file, const std::vector<T*>& list,
               const std::vector<std::string>& keys) {
    CheckCount(file, list.size(), keys.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->key != keys[i]) {
            throw DataError(file, list[i]->CommonKey(),
                            "the key " + Quoted(keys[i]) + " is expected at this place");
        }
    }
}

// Regular entries first, then premium ones, each with its place as its picture index.
void CheckItemLayout(const Path& file, const std::vector<Item*>& list, const ItemLayout& layout) {
    const auto regular = Numbered(layout.regular, layout.regularWidth);
    const auto premium = Numbered(layout.premium, 1);
    CheckCount(file, list.size(), regular.size() + premium.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const bool isPremium = i >= regular.size();
        // Premium places start again at 0. In the clothes list i = 12 is premium, since 12 >= 11,
        // and its place is 12 - 11 = 1, so it needs key "2" and index 1.
        const std::size_t place = isPremium ? i - regular.size() : i;
        const std::string& key = isPremium ? premium[place] : regular[place];
        const Item& item = *list[i];
        // The key alone can't tell the groups apart where the width is 1: the regular and the
        // premium entry of the cats both have key "1", so the flag is compared as well.
        if (item.isPremium != isPremium || item.key != key) {
            throw DataError(file, item.CommonKey(),
                            std::string("the ") + (isPremium ? "premium" : "regular") + " key " +
                                Quoted(key) + " is expected at this place");
        }
        if (item.index != static_cast<int>(place)) {
            throw DataError(file, item.CommonKey(),
                            "\"index\" must be " + std::to_string(place) +
                                ", its place among the " + (isPremium ? "premium" : "regular") +
                                " entries");
        }
    }
}

// The rise is strict, so equal neighbours fail, and the negated comparison also refuses NaN when
// power is a float. A list of none or one passes, which covers item types without premium entries.
template <class T>
void CheckRisingPower(const Path& file, const std::vector<T*>& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (!(list[i]->power > list[i - 1]->power)) {
            throw DataError(file, list[i]->CommonKey(),
                            "\"power\" must be above that of " + list[i - 1]->CommonKey());
        }
    }
}

// A premium item ranks among the regular ones by its power (it may sit at a
// middle tier), so each group rises on its own.
void CheckItemPowers(const Path& file, const std::vector<Item*>& list) {
    std::vector<Item*> regular;
    std::vector<Item*> premium;
    for (Item* item : list) (item->isPremium ? premium : regular).push_back(item);
    CheckRisingPower(file, regular);
    CheckRisingPower(file, premium);
}

// Relies on CheckKeys having fixed the length beforehand, so that MainWorkSectionAt is asked only
// for places the main list has.
void CheckMainSections(const Path& file, const std::vector<Work*>& works) {
    for (std::size_t i = 0; i < works.size(); ++i) {
        const WorkSection expected = MainWorkSectionAt(static_cast<int>(i));
        if (works[i]->workSection != expected) {
            throw DataError(file, works[i]->CommonKey(),
                            "\"workSection\" must be " + SectionName(expected) + " at place " +
                                std::to_string(i + 1));
        }
    }
}

void CheckAdditionalSections(const Path& file, const std::vector<Work*>& works) {
    for (const Work* work : works) {
        if (!WorkSectionIndexRange(work->workSection)) {
            throw DataError(file, work->CommonKey(), "\"workSection\" must be one of s1 ... s7");
        }
    }
}

// The strict rise means that no two levels share a workPower and that the first is the lowest: 0,
// 10, 20 passes, while 0, 10, 10 fails.
void CheckEffectLevels(const Path& file, const Quick& quick) {
    if (quick.effectLevels.empty()) {
        throw DataError(file, quick.CommonKey(), "\"effectLevels\" must not be empty");
    }
    for (std::size_t i = 1; i < quick.effectLevels.size(); ++i) {
        if (quick.effectLevels[i].workPower <= quick.effectLevels[i - 1].workPower) {
            throw DataError(file, quick.CommonKey(), "\"effectLevels\" must rise in \"workPower\"");
        }
    }
}

std::vector<EffectLevel> ReadEffectLevels(const Json& entry, const Path& file,
                                          const std::string& name) {
    std::vector<EffectLevel> levels;
    const auto list = DataFile::Get<Json>(entry, "effectLevels", file, name);
    if (!list.is_array()) throw DataError(file, name, "\"effectLevels\" must be a list");
    for (const Json& level : list) {
        levels.push_back({DataFile::Get<std::string>(level, "title", file, name),
                          DataFile::Get<int>(level, "workPower", file, name),
                          DataFile::Get<float>(level, "effect", file, name)});
    }
    return levels;
}

}  // namespace

// The order of the stages matters: a work's requirement may name items, studies and works, so
// items and studies are complete before works are resolved. The unique_ptr owns the half-built
// catalogue, so a DataError on the way frees it and the caller gets either a full catalogue or
// none.
std::unique_ptr<Catalogue> Catalogue::Load(const Path& folder) {
    auto catalogue = std::make_unique<Catalogue>();
    Catalogue& c = *catalogue;
    for (const ItemLayout& layout : ItemLayouts) {
        const Path file = folder / layout.file;
        c.ReadItems(file, ReadEntries(file), layout.type, c.*layout.list);
        CheckItemLayout(file, c.*layout.list, layout);
        CheckItemPowers(file, c.*layout.list);
    }

    const Path studiesFile = folder / "studies.json";
    const Path premiumFile = folder / "study_premium.json";
    // The parsed entries are kept, because the resolve pass reads them a second time for the
    // references.
    const Json studies = ReadEntries(studiesFile);
    const Json premium = ReadEntries(premiumFile);
    std::vector<Study*> premiumList;
    // Both files are registered before either is resolved, so neededStudy may name a study further
    // down the list or one in the other file.
    c.ReadStudies(studiesFile, studies, false, c.Studies);
    c.ReadStudies(premiumFile, premium, true, premiumList);
    c.ResolveStudies(studiesFile, studies, c.Studies);
    c.ResolveStudies(premiumFile, premium, premiumList);
    CheckKeys(studiesFile, c.Studies, Numbered(StudyCount, 2));
    CheckRisingPower(studiesFile, c.Studies);
    CheckKeys(premiumFile, premiumList, Numbered(1, 2));
    // CheckKeys has just made sure that the list holds one entry, "01", so front() is valid.
    c.StudyPremium = premiumList.front();

    const Path worksFile = folder / "works.json";
    const Path additionalFile = folder / "works_additional.json";
    const Json works = ReadEntries(worksFile);
    const Json additional = ReadEntries(additionalFile);
    // As with the studies, both lists are registered before the first requirement is resolved; a
    // main work may thus need a side work, and the reverse.
    c.ReadWorks(worksFile, works, false, c.Works);
    c.ReadWorks(additionalFile, additional, true, c.WorksAdditional);
    c.ResolveWorks(worksFile, works, c.Works);
    c.ResolveWorks(additionalFile, additional, c.WorksAdditional);
    CheckKeys(worksFile, c.Works, MainWorkKeys());
    CheckRisingPower(worksFile, c.Works);
    CheckMainSections(worksFile, c.Works);
    CheckKeys(additionalFile, c.WorksAdditional, AdditionalWorkKeys());
    CheckRisingPower(additionalFile, c.WorksAdditional);
    CheckAdditionalSections(additionalFile, c.WorksAdditional);

    for (const auto& [fileName, isHealth] : QuickFiles) {
        const Path file = folder / fileName;
        auto& list = isHealth ? c.Healths : c.Moods;
        c.ReadQuicks(file, ReadEntries(file), isHealth, list);
        // The expected keys are counted from the list itself, so an empty file would pass
        // CheckKeys and has to be refused here. Three entries must be "01", "02", "03", which also
        // rules out repeats, as quicks aren't put in a key map.
        if (list.empty()) throw DataError(file, "", "holds no entries");
        CheckKeys(file, list, Numbered(static_cast<int>(list.size()), 2));
    }
    return catalogue;
}

// Takes the common key, not the plain one, and returns null when it is unknown. The catalogue
// keeps ownership of the item.
Item* Catalogue::FindItem(const std::string& commonKey) const {
    const auto it = itemsByKey_.find(commonKey);
    return it == itemsByKey_.end() ? nullptr : it->second;
}

Work* Catalogue::FindWork(const std::string& commonKey) const {
    const auto it = worksByKey_.find(commonKey);
    return it == worksByKey_.end() ? nullptr : it->second;
}

Study* Catalogue::FindStudy(const std::string& commonKey) const {
    const auto it = studiesByKey_.find(commonKey);
    return it == studiesByKey_.end() ? nullptr : it->second;
}

// Without the member the result is a default Requirement. An empty object is different: it sets
// hasRequirement while the references are null and the numbers are -1.
Requirement Catalogue::ReadRequirement(const Json& entry, const Path& file,
                                       const std::string& entryName) const {
    Requirement requirement;
    const auto found = entry.find("requirement");
    if (found == entry.end()) return requirement;
    const Json& r = *found;
    if (!r.is_object()) throw DataError(file, entryName, "\"requirement\" must be an object");
    // An unknown name is refused so that a misspelt member can't silently drop a condition.
    for (const auto& member : r.items()) {
        const auto known =
            std::find(RequirementMembers.begin(), RequirementMembers.end(), member.key());
        if (known == RequirementMembers.end()) {
            throw DataError(file, entryName,
                            "\"requirement\" has the unknown member " + Quoted(member.key()));
        }
    }
    requirement.hasRequirement = true;
    requirement.neededCloth = ResolveItem(r, "neededCloth", ItemType::Cloth, file, entryName);
    requirement.neededCar = ResolveItem(r, "neededCar", ItemType::Car, file, entryName);
    requirement.neededHome = ResolveItem(r, "neededHome", ItemType::Home, file, entryName);
    requirement.neededFood = ResolveItem(r, "neededFood", ItemType::Food, file, entryName);
    requirement.neededFamily = ResolveItem(r, "neededFamily", ItemType::Family, file, entryName);
    requirement.neededStudy = Resolve(studiesByKey_, r, "neededStudy", file, entryName);
    requirement.neededWork = Resolve(worksByKey_, r, "neededWork", file, entryName);
    requirement.neededWorkExp = DataFile::GetOr<int>(r, "neededWorkExp", -1, file, entryName);
    requirement.neededHealth = DataFile::GetOr<int>(r, "neededHealth", -1, file, entryName);
    requirement.neededMood = DataFile::GetOr<int>(r, "neededMood", -1, file, entryName);
    requirement.neededMoney =
        DataFile::GetInRangeOr<int>(r, "neededMoney", -1, -1, MaxAmount, file, entryName);
    return requirement;
}

// An absent member is a valid "none" and gives null, while a name that isn't in the map throws.
// The map must hold all possible targets by then, or a correct reference would look unknown.
template <class T>
T* Catalogue::Resolve(const std::unordered_map<std::string, T*>& byKey, const Json& entry,
                      const char* member, const Path& file, const std::string& entryName) const {
    if (!entry.contains(member)) return nullptr;
    const auto key = DataFile::Get<std::string>(entry, member, file, entryName);
    const auto it = byKey.find(key);
    if (it == byKey.end()) {
        throw DataError(file, entryName,
                        Quoted(member) + " names the unknown entry " + Quoted(key));
    }
    return it->second;
}

// The map holds items of all types together, so a neededCar that names a home is found by Resolve;
// the type check is what refuses it.
Item* Catalogue::ResolveItem(const Json& requirement, const char* member, ItemType type,
                             const Path& file, const std::string& entryName) const {
    Item* item = Resolve(itemsByKey_, requirement, member, file, entryName);
    if (item != nullptr && item->itemType != type) {
        throw DataError(file, entryName,
                        Quoted(member) + " names " + Quoted(item->CommonKey()) +
                            ", which is not a " + ItemTypeName(type));
    }
    return item;
}

void Catalogue::ReadItems(const Path& file, const Json& entries, ItemType type,
                          std::vector<Item*>& list) {
    ForEachEntry(entries, ItemTypeName(type), [&](const Json& e, const std::string& name) {
        // The list and the map keep this entry's address, so items_ must not move its elements as
        // it grows.
        Item& item = items_.emplace_back();
        item.itemType = type;
        item.key = DataFile::Get<std::string>(e, "key", file, name);
        item.isPremium = DataFile::GetOr<bool>(e, "isPremium", false, file, name);
        item.index = DataFile::Get<int>(e, "index", file, name);
        item.mapPosition = ReadMapPosition(e, file, name);
        item.mapScale = ReadMapScale(e, file, name);
        item.cost = DataFile::GetInRange<float>(e, "cost", 0, MaxAmount, file, name);
        item.costMonth = ReadAmount(e, "costMonth", file, name);
        item.power = DataFile::Get<float>(e, "power", file, name);
        item.hasGetKey = DataFile::GetOr<bool>(e, "hasGetKey", true, file, name);
        item.specialGetKey = DataFile::GetOr<std::string>(e, "specialGetKey", "", file, name);
        // Follows from the text alone, so an absent and an empty specialGetKey both mean there is
        // none.
        item.hasSpecialGetKey = !item.specialGetKey.empty();
        item.ByAds = DataFile::GetOr<bool>(e, "ByAds", false, file, name);
        Register(itemsByKey_, item, file, name);
        list.push_back(&item);
    });
}

void Catalogue::ReadStudies(const Path& file, const Json& entries, bool isPremium,
                            std::vector<Study*>& list) {
    const std::string prefix = isPremium ? "StudyPremium" : "Study";
    ForEachEntry(entries, prefix, [&](const Json& e, const std::string& name) {
        Study& study = studies_.emplace_back();
        study.key = DataFile::Get<std::string>(e, "key", file, name);
        study.isPremium = isPremium;
        study.sprite = ReadPicture(e, "sprite", file, name);
        study.mapPosition = ReadMapPosition(e, file, name);
        study.mapScale = ReadMapScale(e, file, name);
        study.power = DataFile::Get<int>(e, "power", file, name);
        study.index = DataFile::Get<int>(e, "index", file, name);
        study.costMonth = ReadAmount(e, "costMonth", file, name);
        study.startMonth = DataFile::Get<int>(e, "startMonth", file, name);
        if (study.startMonth < 1) throw DataError(file, name, "\"startMonth\" must be at least 1");
        study.hasGetKey = DataFile::GetOr<bool>(e, "hasGetKey", true, file, name);
        Register(studiesByKey_, study, file, name);
        list.push_back(&study);
    });
}

void Catalogue::ResolveStudies(const Path& file, const Json& entries,
                               const std::vector<Study*>& list) const {
    // list[i] is paired with entries[i], which holds because the read pass pushed one study per
    // entry into a list that started empty. A sorted or filtered list would link the wrong
    // studies.
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]->neededStudy =
            Resolve(studiesByKey_, entries[i], "neededStudy", file, list[i]->CommonKey());
    }
}

void Catalogue::ReadWorks(const Path& file, const Json& entries, bool isAdditional,
                          std::vector<Work*>& list) {
    ForEachEntry(entries, "Work", [&](const Json& e, const std::string& name) {
        Work& work = works_.emplace_back();
        work.key = DataFile::Get<std::string>(e, "key", file, name);
        work.sprite = ReadPicture(e, "sprite", file, name);
        work.Splash = ReadPicture(e, "Splash", file, name);
        work.mapPosition = ReadMapPosition(e, file, name);
        work.mapScale = ReadMapScale(e, file, name);
        work.power = DataFile::Get<int>(e, "power", file, name);
        work.salary = ReadAmount(e, "salary", file, name);
        work.isAdditional = isAdditional;
        work.hasGetKey = DataFile::GetOr<bool>(e, "hasGetKey", true, file, name);
        work.workSection = ReadSection(e, file, name);
        work.rewardAd = DataFile::GetOr<float>(e, "rewardAd", 1, file, name);
        Register(worksByKey_, work, file, name);
        list.push_back(&work);
    });
}

// The career goes on to the next entry of the same list.
void Catalogue::ResolveWorks(const Path& file, const Json& entries,
                             const std::vector<Work*>& list) const {
    for (std::size_t i = 0; i < list.size(); ++i) {
        Work& work = *list[i];
        work.requirement = ReadRequirement(entries[i], file, work.CommonKey());
        // In a list of three, the first leads to the second, the second to the third, and the
        // third gets null. Main and side works are passed in separate calls, so a career doesn't
        // cross from one list to the other.
        work.nextWork = i + 1 < list.size() ? list[i + 1] : nullptr;
    }
}

void Catalogue::ReadQuicks(const Path& file, const Json& entries, bool isHealth,
                           std::vector<Quick*>& list) {
    ForEachEntry(entries, isHealth ? "Health" : "Mood",
                 [&](const Json& e, const std::string& name) {
                     Quick& quick = quicks_.emplace_back();
                     quick.key = DataFile::Get<std::string>(e, "key", file, name);
                     quick.sprite = ReadPicture(e, "sprite", file, name);
                     quick.isHealth = isHealth;
                     quick.cost = ReadAmount(e, "cost", file, name);
                     quick.cooldown = DataFile::Get<int>(e, "cooldown", file, name);
                     quick.minWork = DataFile::GetOr<int>(e, "minWork", -1, file, name);
                     quick.effectLevels = ReadEffectLevels(e, file, name);
                     // Checked right after reading, so a quick enters the list only with at least
                     // one effect level.
                     CheckEffectLevels(file, quick);
                     list.push_back(&quick);
                 });
}
