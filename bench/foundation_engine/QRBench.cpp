// A QR picture of a typical address, as the account and advert screens make them.
#include <benchmark/benchmark.h>

#include "foundation/engine/qr/QRGenerator.h"

namespace {

void BM_QRPictureOfAnAddress(benchmark::State& state) {
    for (auto _ : state) {
        Engine::Image picture = KPlugin::QR::QRGenerator::EncodeString(
            "https://example.com/account/find-password?channel=desktop");
        benchmark::DoNotOptimize(picture.Data());
    }
}
BENCHMARK(BM_QRPictureOfAnAddress)->Unit(benchmark::kMicrosecond);

}  // namespace
