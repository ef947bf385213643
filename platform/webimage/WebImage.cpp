#include "webimage/WebImage.h"

#include <cstdint>
#include <span>
#include <unordered_map>

#include "foundation/Log.h"
#include "http/HttpClient.h"
#include "ui/ImageCoding.h"
#include "webimage/MemoryCache.h"

namespace webimage {

namespace {

// The URL a view asked for last. The ticket tells a later call for the same view (even for the
// same URL) from the one that started a download.
struct Wanted {
    std::weak_ptr<ui::View> view;
    std::uint64_t ticket = 0;
};

struct Loader {
    MemoryCache cache{WebImage::kCacheCapacity};
    std::unordered_map<const ui::View*, Wanted> wanted;
    std::uint64_t nextTicket = 1;

    void forgetGoneViews() {
        std::erase_if(wanted, [](const auto& entry) { return entry.second.view.expired(); });
    }
};

Loader& loader() {
    static Loader instance;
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
    if (image->isEmpty()) {
        foundation::Log::write("WebImage: not a JPEG or PNG picture: " + url);
        return nullptr;
    }
    return image;
}

void deliver(const std::weak_ptr<ui::ImageView>& weakView, std::uint64_t ticket,
             const std::shared_ptr<const ui::Image>& picture) {
    auto view = weakView.lock();
    if (!view) {
        return;
    }
    auto& state = loader();
    auto found = state.wanted.find(view.get());
    if (found == state.wanted.end() || found->second.ticket != ticket) {
        return;
    }
    state.wanted.erase(found);
    if (picture) {
        view->setImage(picture);
    }
}

}  // namespace

void WebImage::setImage(ui::ImageView& view, const std::string& url,
                        std::shared_ptr<const ui::Image> placeholder) {
    auto& state = loader();
    state.forgetGoneViews();
    state.wanted.erase(&view);
    if (auto cached = url.empty() ? nullptr : state.cache.find(url)) {
        view.setImage(std::move(cached));
        return;
    }
    view.setImage(std::move(placeholder));
    if (url.empty()) {
        return;
    }
    auto self = std::static_pointer_cast<ui::ImageView>(view.shared_from_this());
    std::uint64_t ticket = state.nextTicket++;
    state.wanted[&view] = Wanted{self, ticket};
    std::weak_ptr<ui::ImageView> weakView = self;
    http::HttpClient().send(http::Request::get(url, {}),
                            [weakView, url, ticket](http::Result result) {
                                auto picture = pictureOf(result, url);
                                if (picture) {
                                    loader().cache.store(url, picture);
                                }
                                deliver(weakView, ticket, picture);
                            });
}

void WebImage::clearCache() {
    loader().cache.clear();
}

}  // namespace webimage
