#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "render/DecodedImage.h"

namespace render {

// Decoded pictures by file path, so that each file is read once however often it is painted. A
// file that cannot be read is remembered too, and reported once.
class ImageCache {
  public:
    // The cache shared by every canvas of the process (main thread only).
    static ImageCache& shared();

    // The decoded picture, or nullptr when the file is not a readable picture.
    std::shared_ptr<const DecodedImage> load(const std::string& path);
    // Forgets every picture (a test that rewrites a file, or memory pressure).
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

  private:
    std::unordered_map<std::string, std::shared_ptr<const DecodedImage>> entries_;
};

}  // namespace render
