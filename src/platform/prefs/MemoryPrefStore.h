#pragma once

#include <map>
#include <string>

#include "platform/prefs/PrefStore.h"

namespace platform {

// A store that lives only as long as the process: for tests, for runs that
// keep no saves, and as the in-memory image of the SQLite store.
class MemoryPrefStore final : public PrefStore {
public:
    const PrefValue* Find(const std::string& key) const override;
    void Set(const std::string& key, PrefValue value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void ForEach(const Visitor& visit) const override;
    // Nothing to make durable.
    void Commit() override {}
    void Flush() override {}

    std::size_t Size() const { return values_.size(); }

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace platform
