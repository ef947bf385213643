#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>

#include "ui/CanvasLayer.h"

namespace mapkit {

// Which tile a painted layer shows: its place in the grid of a zoom, for one atlas generation.
struct TileKey {
    double zoom = 0;
    long long x = 0;
    long long y = 0;
    std::uint64_t generation = 0;

    friend auto operator<=>(const TileKey&, const TileKey&) = default;
};

// Painted tiles, the least recently used dropped first once more than `capacity` are kept, so
// the memory they take stays bounded.
class TileCache {
  public:
    // 96 tiles of 128 points at scale 2 take 24 MiB: four screens' worth.
    static constexpr std::size_t kDefaultCapacity = 96;

    explicit TileCache(std::size_t capacity = kDefaultCapacity) : capacity_(capacity) {}

    // The tile, marked as just used; null when it is not kept.
    std::shared_ptr<ui::CanvasLayer> find(const TileKey& key);
    void insert(const TileKey& key, std::shared_ptr<ui::CanvasLayer> layer);
    // Keeps only the `keep` most recently used tiles.
    void trim(std::size_t keep);

    std::size_t count() const { return entries_.size(); }
    std::size_t capacity() const { return capacity_; }
    // The memory the kept tiles' pixels take.
    std::size_t byteCount() const;

  private:
    using Entry = std::pair<TileKey, std::shared_ptr<ui::CanvasLayer>>;

    std::size_t capacity_;
    // Most recently used first.
    std::list<Entry> entries_;
    std::map<TileKey, std::list<Entry>::iterator> index_;
};

}  // namespace mapkit
