#include "base/files.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

using testing::IsEmpty;

/// The sort dialog of a screen, as its layout lays it out.
string SortDialogOf(string_view scene) {
    const string layout = ReadTextFile(CheckoutPath("assets/Scenes/" + string(scene) + ".xml"));
    const size_t begin = layout.find("<SortDialog ");
    const size_t end = layout.find("</SortDialog>", begin);
    if (begin == string::npos || end == string::npos) return "";
    return layout.substr(begin, end + std::strlen("</SortDialog>") - begin);
}

template <class Dialog>
void Open(Ref<Dialog> dialog) {
    dialog->Open({}, [](const auto&) {});
}

struct ListDialog {
    string_view scene;
    void (*open)(const Ref<SceneObject>&);
};

template <class Dialog>
constexpr auto Opens = [](const Ref<SceneObject>& object) { Open(object->GetComponent<Dialog>()); };

class SortDialogTest : public KitTest, public testing::WithParamInterface<ListDialog> {};

// Every value of a list's enums has a button, hidden where no player picks it, so that opening the dialog
// leaves nothing out.
TEST_P(SortDialogTest, OpensWithAButtonForEveryValue) {
    const string layout = SortDialogOf(GetParam().scene);
    ASSERT_FALSE(layout.empty()) << GetParam().scene << " has no sort dialog";
    std::vector<string> gaps;
    const auto listening = Log::Logged().Add([&](LogLevel, const string& line) {
        if (line.starts_with("no widget")) gaps.push_back(line);
    });
    GetParam().open(Show(layout)->FindDeep("sortDialogUI", true));
    StepSeconds(0.5f);
    Log::Logged().Remove(listening);
    EXPECT_THAT(gaps, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SortDialogTest,
    testing::Values(ListDialog{"AbilityEditScene", Opens<AbilitySortDialogUI>},
                    ListDialog{"IdolDetailScene", Opens<AbilitySortDialogUI>},
                    ListDialog{"FreeLiveBattleUserSelectScene", Opens<FreeLiveBattleUserSortDialogUI>},
                    ListDialog{"ItemScene", Opens<ItemSortDialogUI>},
                    ListDialog{"MemorialScene", Opens<MemorialSortDialogUI>},
                    ListDialog{"PresentBoxScene", Opens<PresentSortDialogUI>},
                    ListDialog{"LineupScene", Opens<ShopGoodsSortDialogUI>},
                    ListDialog{"SupportSelectScene", Opens<SupportUserSortDialogUI>}),
    [](const testing::TestParamInfo<ListDialog>& info) { return string(info.param.scene); });

} // namespace
} // namespace kelm
