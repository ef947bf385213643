/*
 * Keeps tiles in `entries_`, most recently used first, with `index_` mapping each key to its list
 * node. Splicing moves a node without invalidating iterators, so the stored iterators stay valid
 * until the node is erased.
 */
#include "map/TileCache.h"

namespace mapkit {

std::shared_ptr<ui::CanvasLayer> TileCache::find(const TileKey& key) {
    auto found = index_.find(key);
    if (found == index_.end()) {
        return nullptr;
    }
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->second;
}

void TileCache::insert(const TileKey& key, std::shared_ptr<ui::CanvasLayer> layer) {
    if (auto found = index_.find(key); found != index_.end()) {
        entries_.erase(found->second);
        index_.erase(found);
    }
    entries_.emplace_front(key, std::move(layer));
    index_[key] = entries_.begin();
    // With a capacity of 0 the new tile is dropped at once.
    trim(capacity_);
}

void TileCache::trim(std::size_t keep) {
    while (entries_.size() > keep) {
        // The key is erased from `index_` first, while the back entry that holds it still exists.
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
}

std::size_t TileCache::byteCount() const {
    std::size_t bytes = 0;
    for (const auto& [key, layer] : entries_) {
        bytes += layer->byteCount();
    }
    return bytes;
}

}  // namespace mapkit
