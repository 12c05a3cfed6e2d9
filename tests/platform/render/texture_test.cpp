#include <zlib.h>

#include <thread>

#include "platform/render/texture.h"
#include "support/checks.h"
#include "support/render_test.h"

namespace kelm {
namespace {

using testing::HasSubstr;

/// Pixels of every value and alpha, taller than one upload strip.
Image Noise(int width, int height, u32 seed) {
    Image image(width, height);
    for (Rgba8& pixel : image.pixels) {
        seed = seed * 1664525 + 1013904223;
        pixel = {u8(seed >> 24), u8(seed >> 16), u8(seed >> 8), u8(seed >> 4)};
    }
    return image;
}

/// The file with its pixel data replaced by a deflate stream whose first block is of no type, with a right
/// checksum: the file passes every check short of decoding it.
Bytes WithUndecodableBody(const Bytes& png) {
    const string_view type = "IDAT";
    const auto chunk = std::search(png.begin(), png.end(), type.begin(), type.end()) - 4;
    const size_t length = u32{chunk[0]} << 24 | chunk[1] << 16 | chunk[2] << 8 | chunk[3];
    const Bytes body = {'I', 'D', 'A', 'T', 0x78, 0x01, 0x07};
    Bytes file(png.begin(), chunk);
    const auto append = [&](u32 word) {
        for (int shift = 24; shift >= 0; shift -= 8) file.push_back(u8(word >> shift));
    };
    append(body.size() - 4);
    file.insert(file.end(), body.begin(), body.end());
    append(crc32_z(0, body.data(), body.size()));
    file.insert(file.end(), chunk + 12 + length, png.end());
    return file;
}

using Textures = RenderTest;

TEST_F(Textures, PicturesDecodedAheadUploadWhatTheirPixelsWould) {
    // More pictures than workers, so that some are decoded by a worker and some taken before one reached
    // them.
    std::vector<Image> images;
    std::vector<Ptr<Texture>> textures;
    for (u32 i = 0; i < 12; ++i) {
        images.push_back(Noise(300, 500, i));
        textures.push_back(Texture::FromFile(images.back().EncodePng(), fmt::format("noise{}.png", i)));
    }
    EXPECT_GT(Unpacking::BytesAhead(), 0u);
    for (size_t i = 0; i < textures.size(); ++i) {
        const auto fromFile = RenderTarget::Temporary(300, 500),
                   fromPixels = RenderTarget::Temporary(300, 500);
        Graphics::Blit(textures[i], fromFile);
        Graphics::Blit(New<Texture>(images[i]), fromPixels);
        ASSERT_EQ(fromFile->ReadPixels().pixels, fromPixels->ReadPixels().pixels) << "picture " << i;
        EXPECT_EQ(textures[i]->ReadPixels().pixels, images[i].pixels) << "read again from its file";
    }
    Graphics::SetTarget(nullptr);
    EXPECT_EQ(Unpacking::BytesAhead(), 0u);

    // Pixels set over a picture still being decoded land on its decoded pixels.
    const auto texture = Texture::FromFile(images[0].EncodePng(), "noise.png");
    texture->SetPixels(0, 0, 1, 1, Bytes{1, 2, 3, 4});
    Image expected = images[0];
    expected.pixels[0] = {1, 2, 3, 4};
    EXPECT_EQ(texture->ReadPixels().pixels, expected.pixels);
}

TEST_F(Textures, AnUndecodableBodyThrowsAtFirstUseNamingItsFile) {
    const Bytes png = WithUndecodableBody(Image(64, 64).EncodePng());
    const auto bound = Texture::FromFile(png, "Atlas/Bound.png");
    const auto read = Texture::FromFile(png, "Atlas/Read.png");
    const auto set = Texture::FromFile(png, "Atlas/Set.png");
    EXPECT_THAT(test::ThrownMessage([&] { bound->Bind(); }), HasSubstr("Atlas/Bound.png is damaged"));
    for (int use = 0; use < 2; ++use) {
        EXPECT_THAT(test::ThrownMessage([&] { read->ReadPixels(); }), HasSubstr("Atlas/Read.png is damaged"));
        EXPECT_THAT(test::ThrownMessage([&] { set->SetPixels(0, 0, 1, 1, Bytes(4)); }),
                    HasSubstr("Atlas/Set.png is damaged"));
    }
    EXPECT_EQ(Unpacking::BytesAhead(), 0u);
}

TEST_F(Textures, PicturesDroppedWhileDecodingLeaveNothingBehind) {
    // Many at once, so that some are dropped while queued and some while a worker decodes them.
    const Bytes png = Noise(512, 512, 7).EncodePng();
    for (int round = 0; round < 8; ++round) {
        std::vector<Ptr<Texture>> textures;
        for (int i = 0; i < 16; ++i) textures.push_back(Texture::FromFile(png, "noise.png"));
        if (round % 2) std::this_thread::sleep_for(std::chrono::milliseconds(round));
    }
    EXPECT_EQ(Unpacking::BytesAhead(), 0u);
    EXPECT_EQ(Texture::FromFile(png, "noise.png")->ReadPixels().pixels, Noise(512, 512, 7).pixels);
}

} // namespace
} // namespace kelm
