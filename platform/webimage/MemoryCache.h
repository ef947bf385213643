#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "ui/Image.h"

namespace webimage {

// Decoded pictures by URL, at most `capacity` of them; the least recently used one is dropped
// first.
class MemoryCache {
  public:
    explicit MemoryCache(std::size_t capacity) : capacity_(capacity) {}

    // The picture for the URL, now the most recently used; nullptr when it is not cached.
    std::shared_ptr<const ui::Image> find(const std::string& url);
    void store(const std::string& url, std::shared_ptr<const ui::Image> image);
    void clear();
    std::size_t size() const { return entries_.size(); }

  private:
    using Entry = std::pair<std::string, std::shared_ptr<const ui::Image>>;

    std::size_t capacity_;
    // Most recently used first.
    std::list<Entry> entries_;
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace webimage
