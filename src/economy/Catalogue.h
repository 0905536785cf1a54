#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/Item.h"
#include "economy/Quick.h"
#include "economy/Requirement.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "platform/data/DataFile.h"

// The editor's catalogue: every item, work, study and quick action, read
// from one folder of list files and checked as a whole. Entries keep their
// addresses for the catalogue's life; the lists and references point at them.
class Catalogue {
public:
    using Json = platform::DataFile::Json;
    using Path = std::filesystem::path;

    Catalogue() = default;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Reads clothes.json ... moods.json of the folder. A missing field, a
    // reference to an unknown key, a list that breaks its layout (counts,
    // keys, rank order, career sections) throws a DataError naming the file
    // and the entry.
    static std::unique_ptr<Catalogue> Load(const Path& folder);

    // Each list from the lowest rank to the highest.
    std::vector<Item*> Clothes;
    std::vector<Item*> Cars;
    std::vector<Item*> Homes;
    std::vector<Item*> Foods;
    std::vector<Item*> Families;
    std::vector<Item*> Cats;
    std::vector<Item*> Dogs;
    std::vector<Item*> Parrots;
    std::vector<Work*> Works;
    std::vector<Work*> WorksAdditional;
    std::vector<Study*> Studies;
    Study* StudyPremium = nullptr;
    std::vector<Quick*> Healths;
    std::vector<Quick*> Moods;

    // The entry with this common key ("Car03", "Work105", "Study01"); null if none.
    Item* FindItem(const std::string& commonKey) const;
    Work* FindWork(const std::string& commonKey) const;
    Study* FindStudy(const std::string& commonKey) const;

    // The member "requirement" of a data entry with its references resolved;
    // an absent member is no requirement. Other loaders (debuffs, goals) use it too.
    Requirement ReadRequirement(const Json& entry, const Path& file,
                                const std::string& entryName) const;

private:
    // Each Read adds the entries of one parsed list file; each Resolve then
    // links their references once every entry they may name exists.
    void ReadItems(const Path& file, const Json& entries, ItemType type, std::vector<Item*>& list);
    void ReadStudies(const Path& file, const Json& entries, bool isPremium,
                     std::vector<Study*>& list);
    void ResolveStudies(const Path& file, const Json& entries,
                        const std::vector<Study*>& list) const;
    void ReadWorks(const Path& file, const Json& entries, bool isAdditional,
                   std::vector<Work*>& list);
    void ResolveWorks(const Path& file, const Json& entries, const std::vector<Work*>& list) const;
    void ReadQuicks(const Path& file, const Json& entries, bool isHealth,
                    std::vector<Quick*>& list);
    Item* ResolveItem(const Json& requirement, const char* member, ItemType type, const Path& file,
                      const std::string& entryName) const;
    template <class T>
    T* Resolve(const std::unordered_map<std::string, T*>& byKey, const Json& entry,
               const char* member, const Path& file, const std::string& entryName) const;

    std::deque<Item> items_;
    std::deque<Work> works_;
    std::deque<Study> studies_;
    std::deque<Quick> quicks_;
    std::unordered_map<std::string, Item*> itemsByKey_;
    std::unordered_map<std::string, Work*> worksByKey_;
    std::unordered_map<std::string, Study*> studiesByKey_;
};
