#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace foundation {

// The latest entries of a record, oldest first, at most `capacity` of them. The stand-ins of the
// device's services write down what the application asked of them, so that tests can read it; a
// long session must not keep every request it ever made, so the oldest entry goes once the
// record is full.
template <typename T>
class RecentRecord {
  public:
    static constexpr std::size_t kDefaultCapacity = 32;

    explicit RecentRecord(std::size_t capacity = kDefaultCapacity)
        : capacity_(capacity > 0 ? capacity : 1) {}

    void add(T entry) {
        if (entries_.size() == capacity_) {
            entries_.erase(entries_.begin());
        }
        entries_.push_back(std::move(entry));
    }
    const std::vector<T>& entries() const { return entries_; }
    std::size_t capacity() const { return capacity_; }
    void clear() { entries_.clear(); }

  private:
    std::size_t capacity_;
    std::vector<T> entries_;
};

}  // namespace foundation
