#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace platform {

// A map that keeps at most `capacity` entries and drops the one used least
// recently when a new one would go beyond it.
template <class Value>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    // The entry for `key`, now the most recently used one, or nullptr.
    Value* Find(const std::string& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->second;
    }

    Value& Insert(const std::string& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        entries_.emplace_front(key, std::move(value));
        index_[key] = entries_.begin();
        if (entries_.size() > capacity_) {
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
        return entries_.front().second;
    }

    bool Contains(const std::string& key) const { return index_.count(key) > 0; }
    std::size_t Size() const { return entries_.size(); }
    std::size_t Capacity() const { return capacity_; }

    void Clear() {
        index_.clear();
        entries_.clear();
    }

private:
    std::size_t capacity_;
    std::list<std::pair<std::string, Value>> entries_;
    std::unordered_map<std::string, typename std::list<std::pair<std::string, Value>>::iterator> index_;
};

}  // namespace platform
