#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace platform {

// One stored value: the store keeps its three kinds apart.
using PrefValue = std::variant<int, float, std::string>;

// The key-value preference store the game persists in. A typed read of a key
// that is missing or holds another kind returns the caller's default: a
// string is never read back as a number, nor a float as an int.
class PrefStore {
public:
    using Visitor = std::function<void(const std::string& key, const PrefValue& value)>;

    virtual ~PrefStore() = default;

    int GetInt(const std::string& key, int def) const;
    float GetFloat(const std::string& key, float def) const;
    std::string GetString(const std::string& key, std::string def) const;
    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    bool HasKey(const std::string& key) const { return Find(key) != nullptr; }
    std::optional<PrefValue> Get(const std::string& key) const;

    // The stored value, or null; valid until the store next changes.
    virtual const PrefValue* Find(const std::string& key) const = 0;
    virtual void Set(const std::string& key, PrefValue value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Every entry in key order.
    virtual void ForEach(const Visitor& visit) const = 0;
    // End of every frame: makes the changes since the last commit durable,
    // all in one step. Never throws.
    virtual void Commit() = 0;
    // Focus loss and quit: a commit plus whatever housekeeping the storage
    // keeps off the frame path.
    virtual void Flush() = 0;
    // True while changes cannot be made durable (a full disk, say).
    virtual bool SaveFailing() const { return false; }

private:
    template <typename T>
    T Read(const std::string& key, T def) const;
};

}  // namespace platform
