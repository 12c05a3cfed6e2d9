#include <regex>

#include "platform/widgets/sprite.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

using ThemeTest = KitTest;

// A piece is checked only where it is used, so this uses each of them once.
TEST_F(ThemeTest, EveryPieceBuildsAndHasItsSprites) {
    const std::pair<const char*, const char*> samples[] = {
        {"icon", "star"},     {"digits", "2"},          {"side", "left"},
        {"height", "100"},    {"width", "100"},         {"text", "Go"},
        {"color", "#ffffff"}, {"class", "UISkillIcon"}, {"keyword", "live_control"},
        {"title", "Title"},   {"loader", "none"},       {"caption", "album"}};
    const std::regex definition(R"re(<Piece name="(\w+)"([^>]*)>)re");
    int pieces = 0;
    for (const string& key : Assets::KeysWithPrefix("Layouts/Kit/")) {
        const string xml = Assets::Load<TextAsset>(key)->text;
        for (std::sregex_iterator match(xml.begin(), xml.end(), definition), end; match != end;
             ++match, ++pieces) {
            string use = match->str(1), row;
            // The lists' pieces give their list the size of its pool and its row, so they are used with a
            // list and a row of one column.
            if (use.ends_with("ScrollList")) {
                use += R"( with="NumberList")";
                row = R"(<Widget name="ScrollItem" active="false"/>)";
            }
            for (const auto& [parameter, value] : samples) {
                if (match->str(2).find(parameter + string(R"(="?")")) != string::npos)
                    use += fmt::format(R"( {}="{}")", parameter, value);
            }
            const Ref<SceneObject> canvas = Show(fmt::format("<{}>{}</{}>", use, row, match->str(1)));
            for (const Ref<Sprite>& sprite : canvas->GetComponentsInChildren<Sprite>(true)) {
                EXPECT_TRUE(sprite->SpriteName().empty() || sprite->HasImage())
                    << use << ": " << sprite->SpriteName();
            }
        }
    }
    EXPECT_GT(pieces, 0);
}

} // namespace
} // namespace kelm
