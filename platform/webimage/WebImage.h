#pragma once

#include <memory>
#include <string>

#include "ui/Image.h"
#include "ui/ImageView.h"

namespace webimage {

// Images of image views loaded from URLs, as the phone platform's image downloaders do it: the
// placeholder shows at once, the picture replaces it when it has arrived and decoded (JPEG or
// PNG), and pictures already fetched come from a small in-memory cache without a request.
//
// Main thread only. A view that is gone, or whose image has been set since (another call here,
// or an image set on the view directly), is left alone when an answer arrives: the image set
// last wins, and the picture still goes into the cache. A failed or unreadable download keeps
// the placeholder.
class WebImage {
  public:
    WebImage() = delete;

    static void setImage(ui::ImageView& view, const std::string& url,
                         std::shared_ptr<const ui::Image> placeholder);

    // Forgets every cached picture (low memory, or between tests).
    static void clearCache();
    // How many pictures the cache keeps; the least recently used one goes first.
    static constexpr std::size_t kCacheCapacity = 32;
};

}  // namespace webimage
