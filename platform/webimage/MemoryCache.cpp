/*
 * An LRU map: entries_ keeps the most recently used picture at its front, and index_ maps each URL
 * to its list node. splice moves a node without invalidating the iterators held in index_.
 */
#include "webimage/MemoryCache.h"

namespace webimage {

std::shared_ptr<const ui::Image> MemoryCache::find(const std::string& url) {
    auto found = index_.find(url);
    if (found == index_.end()) {
        return nullptr;
    }
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->second;
}

void MemoryCache::store(const std::string& url, std::shared_ptr<const ui::Image> image) {
    if (capacity_ == 0) {
        return;
    }
    if (auto found = index_.find(url); found != index_.end()) {
        found->second->second = std::move(image);
        entries_.splice(entries_.begin(), entries_, found->second);
        return;
    }
    entries_.emplace_front(url, std::move(image));
    index_[url] = entries_.begin();
    // Eviction happens after the insert, so with capacity 1 a second URL drops the first.
    if (entries_.size() > capacity_) {
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
}

void MemoryCache::clear() {
    entries_.clear();
    index_.clear();
}

}  // namespace webimage
