// A request round trip on loopback through the client (the pending request with its timeout on the
// run loop, libcurl's multi interface driven by the main run loop's wait over its sockets, the
// answer handed over through the run loop) against a bare libcurl easy request on the calling
// thread. The difference is what the client's layer costs.

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "foundation/RunLoop.h"
#include "http/CurlTransport.h"
#include "http/HttpClient.h"

namespace {

const std::string answerBody = R"({"operateResult":{"Code":1,"Message":"ok"},"AMOUNT":128.5})";

// A loopback server answering every GET with a small JSON answer, for the whole run.
class BenchServer {
  public:
    BenchServer() {
        server_.set_tcp_nodelay(true);
        server_.Get(".*", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(answerBody, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    ~BenchServer() {
        server_.stop();
        thread_.join();
    }

    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/Order/GetAMOUNT?O_ID=42";
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

BenchServer& server() {
    static BenchServer instance;
    return instance;
}

void BM_HttpClientRoundTrip(benchmark::State& state) {
    auto& loop = foundation::RunLoop::main();
    loop.useRealClock();
    http::HttpClient client(std::make_shared<http::CurlTransport>());
    const std::string url = server().url();
    for (auto _ : state) {
        std::optional<http::Result> result;
        client.send(http::Request::get(url, {}), [&](http::Result r) { result = std::move(r); });
        while (!result) {
            loop.runOnce(1.0);
        }
        if (!result->response() || result->response()->body != answerBody) {
            state.SkipWithError("the round trip failed");
            break;
        }
    }
    loop.reset();
}
BENCHMARK(BM_HttpClientRoundTrip)->Unit(benchmark::kMicrosecond);

std::size_t collect(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// One easy handle for the whole run, so that its connection is reused as the client's are.
void BM_BareCurlEasyRoundTrip(benchmark::State& state) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    const std::string url = server().url();
    std::string body;
    curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        body.clear();
        if (curl_easy_perform(easy.get()) != CURLE_OK || body != answerBody) {
            state.SkipWithError("the round trip failed");
            break;
        }
    }
}
BENCHMARK(BM_BareCurlEasyRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
