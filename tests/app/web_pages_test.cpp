#include <gtest/gtest.h>

#include "app/web/web_view_dialog_ui.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {
namespace {

TEST(WebPages, TheUserIdTakesThePlaceOfItsMarkOnlyInAQuery) {
    MngPlayerData::Data().user_id = 42;
    const std::pair<string, string> cases[] = {
        {"", ""},
        {"   ", "   "},
        {"https://web.test/news.html", "https://web.test/news.html"},
        {"https://web.test/news.html&user_id", "https://web.test/news.html&user_id"},
        {"https://web.test/gacha.html?id=&user_id", "https://web.test/gacha.html?id=42"},
        {"https://web.test/p.html?a=1&user_id&b=&user_id", "https://web.test/p.html?a=142&b=42"},
    };
    for (const auto& [url, loaded] : cases) EXPECT_EQ(WebViewDialogUI::ReplaceQueryParam(url), loaded) << url;
    MngPlayerData::Data() = {};
}

} // namespace
} // namespace kelm
