/*
 * Sets an image view's picture from a URL. A cache hit is set at once; otherwise the placeholder
 * is set and a GET runs, and pictureOf turns its answer into a decoded image or nullptr. The
 * callback stores each good picture in the process-wide cache before deliver checks the view's
 * image revision, so a picture that the view no longer wants still fills the cache.
 */
#include "webimage/WebImage.h"

#include <cstdint>
#include <span>

#include "foundation/Log.h"
#include "http/HttpClient.h"
#include "ui/ImageCoding.h"
#include "webimage/MemoryCache.h"

namespace webimage {

namespace {

MemoryCache& cache() {
    // A function-local static, built on first use and shared by every call and by clearCache.
    static MemoryCache instance{WebImage::kCacheCapacity};
    return instance;
}

// The decoded picture of a successful answer; nullptr, with a log line, for anything else.
std::shared_ptr<const ui::Image> pictureOf(const http::Result& result, const std::string& url) {
    const http::Response* response = result.response();
    if (!response) {
        foundation::Log::write("WebImage: cannot load " + url + ": " +
                               result.error()->description());
        return nullptr;
    }
    if (!response->hasSuccessStatus()) {
        foundation::Log::write("WebImage: cannot load " + url + ": status " +
                               std::to_string(response->status));
        return nullptr;
    }
    std::span<const std::uint8_t> bytes(
        reinterpret_cast<const std::uint8_t*>(response->body.data()), response->body.size());
    auto image = ui::ImageCoding::imageWithData(bytes);
    // An undecodable body is recognised by an empty image.
    if (image->isEmpty()) {
        foundation::Log::write("WebImage: not a JPEG or PNG picture: " + url);
        return nullptr;
    }
    return image;
}

// Shows the picture unless the view is gone or its image has been set since the download
// started (another picture, another download, even the same URL again): the newer image wins.
void deliver(const std::weak_ptr<ui::ImageView>& weakView, std::uint64_t revision,
             const std::shared_ptr<const ui::Image>& picture) {
    auto view = weakView.lock();
    if (view && picture && view->imageRevision() == revision) {
        view->setImage(picture);
    }
}

}  // namespace

void WebImage::setImage(ui::ImageView& view, const std::string& url,
                        std::shared_ptr<const ui::Image> placeholder) {
    // An empty URL skips the cache and gets only the placeholder.
    if (auto cached = url.empty() ? nullptr : cache().find(url)) {
        view.setImage(std::move(cached));
        return;
    }
    view.setImage(std::move(placeholder));
    if (url.empty()) {
        return;
    }
    std::weak_ptr<ui::ImageView> weakView =
        std::static_pointer_cast<ui::ImageView>(view.shared_from_this());
    // The revision is read after the placeholder is set, so the placeholder does not count as a
    // later image in deliver.
    std::uint64_t revision = view.imageRevision();
    http::HttpClient().send(http::Request::get(url, {}),
                            [weakView, url, revision](http::Result result) {
                                auto picture = pictureOf(result, url);
                                if (picture) {
                                    cache().store(url, picture);
                                }
                                deliver(weakView, revision, picture);
                            });
}

void WebImage::clearCache() {
    cache().clear();
}

}  // namespace webimage
