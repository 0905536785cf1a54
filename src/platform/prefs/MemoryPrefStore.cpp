/*
 * Keeps the entries in a std::map, whose order gives ForEach its sorted walk and whose nodes stay
 * put, so inserting other keys does not disturb a pointer from Find.
 */
#include "platform/prefs/MemoryPrefStore.h"

namespace platform {

const PrefValue* MemoryPrefStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() ? &it->second : nullptr;
}

void MemoryPrefStore::Set(const std::string& key, PrefValue value) {
    values_.insert_or_assign(key, std::move(value));
}

void MemoryPrefStore::DeleteKey(const std::string& key) { values_.erase(key); }

void MemoryPrefStore::DeleteAll() { values_.clear(); }

void MemoryPrefStore::ForEach(const Visitor& visit) const {
    for (const auto& [key, value] : values_) visit(key, value);
}

}  // namespace platform
