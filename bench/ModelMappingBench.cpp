// Turning a large answer into models against parsing the same JSON alone: the mapping should add
// at most half of the parse's cost on top of it.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "models/Mapper.h"
#include "models/OrderDetailModel.h"

namespace {

// An answer of `count` order-detail records with every field filled, as the service sends them.
std::string orderDetailAnswer(int count) {
    nlohmann::json records = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::json record;
        for (const auto& field : models::OrderDetailModel::fieldTable()) {
            record[std::string(field.name)] = "值" + std::to_string(i) + std::string(field.name);
        }
        record["O_AMOUNT"] = 128.5 + i;
        record["O_SCORE"] = 5;
        records.push_back(record);
    }
    return nlohmann::json{{"aaData", records}, {"iTotalRecords", count}}.dump();
}

const std::string& answer() {
    static const std::string text = orderDetailAnswer(1000);
    return text;
}

void BM_ParseOnly(benchmark::State& state) {
    for (auto _ : state) {
        auto parsed = nlohmann::json::parse(answer());
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

void BM_ParseAndMap(benchmark::State& state) {
    for (auto _ : state) {
        auto parsed = nlohmann::json::parse(answer());
        auto orders = models::Mapper::list<models::OrderDetailModel>(parsed["aaData"]);
        benchmark::DoNotOptimize(orders);
    }
}
BENCHMARK(BM_ParseAndMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
