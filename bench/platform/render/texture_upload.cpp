#include "platform/render/graphics.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

#include <benchmark/benchmark.h>

namespace kelm {
namespace {

/// The first draw of a picture the size of a screen's atlas: premultiplied, turned upside down and uploaded.
/// Half its pixels are clear, a quarter opaque and a quarter partly covered.
void FirstDrawOfAnAtlas(benchmark::State& state) {
    const Window window({.offScreen = true});
    constexpr int WIDTH = 4096, HEIGHT = 1348;
    Image picture(WIDTH, HEIGHT);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        const auto shade = static_cast<u8>(i * 37);
        const u8 alpha = i % 4 < 2 ? 0 : i % 4 == 2 ? 255 : shade;
        picture.pixels[i] = {shade, static_cast<u8>(shade + 85), static_cast<u8>(shade + 170), alpha};
    }
    for (auto _ : state) {
        const auto texture = New<Texture>(picture);
        texture->Bind();
        Graphics::Finish();
    }
    state.counters["megapixels/s"] =
        benchmark::Counter(double(WIDTH) * HEIGHT * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(FirstDrawOfAnAtlas)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kelm
