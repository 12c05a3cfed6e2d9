#include "app/services/device_helpers.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(Clipboard, TakesNumbersAsTheirDecimalDigits) {
    const std::pair<Action<>, string> cases[] = {
        {[] { Clipboard::SetText(-5); }, "-5"},
        {[] { Clipboard::SetText(4000000000u); }, "4000000000"},
        {[] { Clipboard::SetText(u64{18446744073709551615u}); }, "18446744073709551615"},
        {[] { Clipboard::SetText("ID 12"); }, "ID 12"},
    };
    for (const auto& [copy, text] : cases) {
        copy();
        EXPECT_EQ(Clipboard::GetText(), text);
    }
    EXPECT_EQ(DeviceManager::GetUserName("desk", "guest"), "guest");
    EXPECT_EQ(DeviceManager::GetUserName("desk"), "desk");
}

} // namespace
} // namespace kelm
