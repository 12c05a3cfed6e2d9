#include "base/checkout.h"
#include "base/files.h"
#include "fuzz/fuzz_target.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace kelm::fuzz {
namespace {

// Each file of cases/TARGET is an input that must not crash or hang that reader.
TEST(Fuzz, HardCasesAreSurvived) {
    for (const auto& folder : std::filesystem::directory_iterator(CheckoutPath("tests/fuzz/cases"))) {
        const Target& target = *Target::All().at(folder.path().filename());
        for (const auto& file : std::filesystem::directory_iterator(folder))
            EXPECT_NO_THROW(target.Run(AsText(ReadFile(file.path())))) << file;
    }
}

// A target that refuses its own seeds would explore nothing.
TEST(Fuzz, TargetsTakeTheirSeeds) {
    for (const auto& [name, target] : Target::All())
        EXPECT_NO_THROW(target->Feed(target->Seeds().back())) << name;
}

} // namespace
} // namespace kelm::fuzz
