/*
 * Builds the typed reads on the virtual Find, so each store supplies only the lookup.
 */
#include "platform/prefs/PrefStore.h"

namespace platform {

// T must be exactly one of the variant's types: a stored int 3 read as float gives the default,
// not 3.0.
template <typename T>
T PrefStore::Read(const std::string& key, T def) const {
    const PrefValue* value = Find(key);
    if (value == nullptr) return def;
    const T* typed = std::get_if<T>(value);
    return typed != nullptr ? *typed : def;
}

int PrefStore::GetInt(const std::string& key, int def) const { return Read(key, def); }

float PrefStore::GetFloat(const std::string& key, float def) const { return Read(key, def); }

std::string PrefStore::GetString(const std::string& key, std::string def) const {
    return Read(key, std::move(def));
}

// Returns a copy, which outlasts later changes to the store.
std::optional<PrefValue> PrefStore::Get(const std::string& key) const {
    const PrefValue* value = Find(key);
    if (value == nullptr) return std::nullopt;
    return *value;
}

}  // namespace platform
