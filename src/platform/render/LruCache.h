#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace platform {

// A map that keeps at most `capacity` entries, and entries whose costs add
// up to at most `budget`, and drops the ones used least recently when a new
// one would go beyond either. The newest entry is always kept.
template <class Value>
class LruCache {
public:
    explicit LruCache(std::size_t capacity, std::size_t budget = SIZE_MAX)
        : capacity_(capacity < 1 ? 1 : capacity), budget_(budget) {}

    // The entry for `key`, now the most recently used one, or nullptr.
    Value* Find(const std::string& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->value;
    }

    Value& Insert(const std::string& key, Value value, std::size_t cost = 0) {
        if (auto found = index_.find(key); found != index_.end()) Erase(found->second);
        entries_.push_front({key, std::move(value), cost});
        index_[key] = entries_.begin();
        spent_ += cost;
        while (entries_.size() > 1 && (entries_.size() > capacity_ || spent_ > budget_)) {
            Erase(std::prev(entries_.end()));
        }
        return entries_.front().value;
    }

    bool Contains(const std::string& key) const { return index_.count(key) > 0; }
    std::size_t Size() const { return entries_.size(); }
    std::size_t Capacity() const { return capacity_; }
    std::size_t Spent() const { return spent_; }

    void Clear() {
        index_.clear();
        entries_.clear();
        spent_ = 0;
    }

private:
    struct Entry {
        std::string key;
        Value value;
        std::size_t cost;
    };
    using Iterator = typename std::list<Entry>::iterator;

    void Erase(Iterator entry) {
        spent_ -= entry->cost;
        index_.erase(entry->key);
        entries_.erase(entry);
    }

    std::size_t capacity_;
    std::size_t budget_;
    std::size_t spent_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<std::string, Iterator> index_;
};

}  // namespace platform
