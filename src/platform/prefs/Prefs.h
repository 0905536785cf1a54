#pragma once

#include <optional>
#include <string>

#include "platform/prefs/PrefStore.h"

namespace platform {

// The store that game code reads and writes, reached class-wide. The app
// installs the real store at start; until then (and in tests that set none)
// a private in-memory store stands in, so nothing ever dereferences null.
class Prefs {
public:
    // The store is not owned; null goes back to the private in-memory one.
    static void Use(PrefStore* store);
    static PrefStore& Current();

    static int GetInt(const std::string& key, int def) { return Current().GetInt(key, def); }
    static float GetFloat(const std::string& key, float def) {
        return Current().GetFloat(key, def);
    }
    static std::string GetString(const std::string& key, std::string def) {
        return Current().GetString(key, std::move(def));
    }
    static void SetInt(const std::string& key, int value) { Current().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Current().SetFloat(key, value); }
    static void SetString(const std::string& key, std::string value) {
        Current().SetString(key, std::move(value));
    }
    static bool HasKey(const std::string& key) { return Current().HasKey(key); }
    static std::optional<PrefValue> Get(const std::string& key) { return Current().Get(key); }
    static void DeleteKey(const std::string& key) { Current().DeleteKey(key); }
    static void DeleteAll() { Current().DeleteAll(); }
    static void ForEach(const PrefStore::Visitor& visit) { Current().ForEach(visit); }
    // Held off while a batch is open: the batch commits once when it closes.
    static void Commit();
    static void Flush();

    // Changes that must reach the disk all together or not at all. What was
    // changed before the batch is committed on its own first, so the batch's
    // changes are one transaction of their own when it closes. Batches nest.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    static bool InBatch() { return batchDepth > 0; }

private:
    static inline int batchDepth = 0;
};

}  // namespace platform
