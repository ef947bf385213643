/*
 * Tests WebImage::setImage, which shows a placeholder on an image view at once and swaps in the
 * downloaded picture when it arrives, with downloads answered by a ScriptedTransport on the
 * virtual clock. SetUp and TearDown clear WebImage's shared cache so pictures fetched in one case
 * cannot satisfy the next. Cases cover success, each kind of failure, a timeout, answers arriving
 * out of order, images set on the view while a download is pending, cache hits without a request,
 * a view released before delivery, and MemoryCache's least-recently-used eviction.
 */
#include "webimage/WebImage.h"

#include <gtest/gtest.h>

#include "foundation/RunLoop.h"
#include "http/HttpClient.h"
#include "http/ScriptedTransport.h"
#include "imageio/PngCodec.h"
#include "webimage/MemoryCache.h"

namespace {

using http::ScriptedAnswer;
using http::ScriptedTransport;
using webimage::WebImage;

// Encodes a real PNG with every byte set to 200, so a decoded picture's size tells which download
// it came from.
std::string pngOfSize(int width, int height) {
    imageio::RgbaPixels pixels{width, height,
                               std::vector<std::uint8_t>(std::size_t(width) * height * 4, 200)};
    auto file = *imageio::PngCodec::encode(pixels);
    return std::string(file.begin(), file.end());
}

ScriptedAnswer picture(int width, int height) {
    return ScriptedAnswer::respond(200, "image/png", pngOfSize(width, height));
}

// Downloads answered from a script on the virtual clock, with an empty cache for each case.
class WebImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loop().reset();
        loop().useVirtualClock();
        http::HttpClient::setDefaultTransport(transport);
        // Cleared at the start too, so each case begins with an empty cache whatever ran before.
        WebImage::clearCache();
    }
    void TearDown() override {
        WebImage::clearCache();
        http::HttpClient::setDefaultTransport(nullptr);
        loop().reset();
    }

    static foundation::RunLoop& loop() { return foundation::RunLoop::main(); }
    void deliverAll() {
        transport->deliverAll();
        // No layout step: the downloaded image is set on the view by the callback itself.
        loop().runUntilIdle();
    }
    // Counts requests whose path matches, which tells cache hits from new downloads.
    std::size_t requestsTo(const std::string& path) const {
        return transport->requestsTo(path).size();
    }

    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    std::shared_ptr<ui::ImageView> view = ui::ImageView::create(ui::Rect{0, 0, 80, 80});
    // Compared by pointer below, so only this very object passes as the placeholder.
    std::shared_ptr<const ui::Image> placeholder = ui::Image::withColor({0, 0, 1, 1});
};

TEST_F(WebImageTest, ShowsThePlaceholderAtOnceAndThePictureWhenItArrives) {
    transport->enqueue("photos/a.png", picture(3, 2));
    WebImage::setImage(*view, "http://host:8094/photos/a.png", placeholder);
    // The placeholder shows before anything is delivered.
    EXPECT_EQ(view->image(), placeholder);

    deliverAll();
    // Kind::Pixels marks a decoded picture, unlike a colour image such as the placeholder.
    EXPECT_EQ(view->image()->kind(), ui::Image::Kind::Pixels);
    EXPECT_EQ(view->image()->pixelWidth(), 3);
    EXPECT_EQ(view->image()->pixelHeight(), 2);
}

TEST_F(WebImageTest, FailuresKeepThePlaceholder) {
    // No connection, a 404 even with a valid PNG, a body that is not a picture, and an empty body:
    // each must leave the placeholder.
    const std::vector<ScriptedAnswer> failures = {
        ScriptedAnswer::fail(http::Error(http::ErrorCode::CannotConnect)),
        ScriptedAnswer::respond(404, "image/png", pngOfSize(2, 2)),
        ScriptedAnswer::respond(200, "text/html", "<html>not a picture</html>"),
        ScriptedAnswer::respond(200, "image/png", ""),
    };
    for (const auto& failure : failures) {
        transport->enqueue("broken.png", failure);
        WebImage::setImage(*view, "http://host/broken.png", placeholder);
        deliverAll();
        EXPECT_EQ(view->image(), placeholder);
    }
    // One request per attempt, since a failure leaves nothing in the cache for the next call to
    // use.
    EXPECT_EQ(requestsTo("broken.png"), failures.size());
}

TEST_F(WebImageTest, ARequestThatNeverAnswersKeepsThePlaceholderAfterItsTimeout) {
    transport->enqueue("slow.png", ScriptedAnswer::hold());
    WebImage::setImage(*view, "http://host/slow.png", placeholder);
    // Advancing past the request's default timeout ends the held request without an answer; the
    // placeholder stays.
    loop().advance(http::Request::defaultTimeoutSeconds + 1);
    EXPECT_EQ(view->image(), placeholder);
}

TEST_F(WebImageTest, TheLatestUrlWinsWhateverOrderTheAnswersArriveIn) {
    transport->enqueue("first.png", picture(1, 1));
    transport->enqueue("second.png", picture(5, 5));
    WebImage::setImage(*view, "http://host/first.png", placeholder);
    // The second call on the same view supersedes the first.
    WebImage::setImage(*view, "http://host/second.png", placeholder);

    auto first = transport->requestsTo("first.png").front().id;
    auto second = transport->requestsTo("second.png").front().id;
    // Second delivered before first; the 1x1 first picture arriving later must not replace the
    // 5x5.
    transport->deliver(second);
    loop().runUntilIdle();
    transport->deliver(first);
    loop().runUntilIdle();
    EXPECT_EQ(view->image()->pixelWidth(), 5);
}

TEST_F(WebImageTest, ALaterPlainImageIsNotOverwrittenByTheDownload) {
    transport->enqueue("a.png", picture(2, 2));
    WebImage::setImage(*view, "http://host/a.png", placeholder);
    // A later request with no URL (the placeholder alone) also takes the view back.
    auto other = ui::Image::withColor({1, 0, 0, 1});
    // An empty URL shows the given image, sends no request, and detaches the view from the
    // download still pending.
    WebImage::setImage(*view, "", other);
    deliverAll();
    EXPECT_EQ(view->image(), other);
    EXPECT_EQ(requestsTo(""), 0u);
}

// An image set straight on the view while its download is on the way stays: the newer image
// wins, even when it is the placeholder the download started with. The download still fills
// the cache.
TEST_F(WebImageTest, AnImageSetWhileTheDownloadIsPendingStaysAndThePictureIsCached) {
    const std::vector<std::pair<std::string, std::shared_ptr<const ui::Image>>> laterImages = {
        {"another picture", ui::Image::withColor({1, 0, 0, 1})},
        {"the placeholder again", placeholder},
    };
    for (const auto& [name, later] : laterImages) {
        SCOPED_TRACE(name);
        // Cleared per pass so each pass downloads again, giving one request per entry.
        WebImage::clearCache();
        transport->enqueue("a.png", picture(4, 4));
        WebImage::setImage(*view, "http://host/a.png", placeholder);
        // Set straight on the view, not through WebImage.
        view->setImage(later);
        deliverAll();
        // Even when later is the placeholder object itself, the download does not replace it.
        EXPECT_EQ(view->image(), later);

        auto another = ui::ImageView::create();
        // The second view gets the picture from the cache at once, without delivering anything.
        WebImage::setImage(*another, "http://host/a.png", placeholder);
        EXPECT_EQ(another->image()->pixelWidth(), 4);
    }
    EXPECT_EQ(requestsTo("a.png"), laterImages.size());
}

TEST_F(WebImageTest, FetchedPicturesComeFromTheCacheWithoutARequest) {
    transport->enqueue("a.png", picture(4, 4));
    WebImage::setImage(*view, "http://host/a.png", placeholder);
    deliverAll();

    auto another = ui::ImageView::create();
    WebImage::setImage(*another, "http://host/a.png", placeholder);
    // A cache hit hands over the same image object the first view shows.
    EXPECT_EQ(another->image(), view->image());
    EXPECT_EQ(requestsTo("a.png"), 1u);

    WebImage::clearCache();
    // After clearing, the view shows the placeholder and a second request goes out.
    WebImage::setImage(*another, "http://host/a.png", placeholder);
    EXPECT_EQ(another->image(), placeholder);
    EXPECT_EQ(requestsTo("a.png"), 2u);
}

TEST_F(WebImageTest, AViewThatIsGoneIsLeftAloneAndThePictureStillCached) {
    transport->enqueue("a.png", picture(4, 4));
    WebImage::setImage(*view, "http://host/a.png", placeholder);
    // The view is released before the answer arrives; the download must leave it alone yet still
    // fill the cache.
    view.reset();
    deliverAll();

    auto later = ui::ImageView::create();
    WebImage::setImage(*later, "http://host/a.png", placeholder);
    EXPECT_EQ(later->image()->pixelWidth(), 4);
    EXPECT_EQ(requestsTo("a.png"), 1u);
}

TEST(MemoryCacheTest, DropsTheLeastRecentlyUsedPicture) {
    // Room for two pictures.
    webimage::MemoryCache cache(2);
    auto image = ui::Image::withColor({0, 0, 0, 1});
    cache.store("a", image);
    cache.store("b", image);
    // find marks "a" as recently used, so storing "c" evicts "b" instead.
    ASSERT_TRUE(cache.find("a"));
    cache.store("c", image);
    EXPECT_TRUE(cache.find("a"));
    EXPECT_FALSE(cache.find("b"));
    EXPECT_TRUE(cache.find("c"));
    EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
