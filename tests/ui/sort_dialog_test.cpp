#include "base/files.h"
#include "platform/widgets/label.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/kit_test.h"
#include "userdata/social/friend_data.h"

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
                    ListDialog{"SupportSelectScene", Opens<SupportUserSortDialogUI>},
                    ListDialog{"TitleEditScene", Opens<TitleSortDialogUI>},
                    ListDialog{"CoopRoomSelectScene", Opens<RoomSortDialogUI>}),
    [](const testing::TestParamInfo<ListDialog>& info) { return string(info.param.scene); });

/// A list that builds its own decided data, as the friend list does.
class DecidingSortDialog : public SortDialogUIBase<FriendSortData> {
public:
    inline static std::vector<string> asked;

protected:
    Ptr<FriendSortData> OnDecided(const List<FRIEND_FILTER_FLAG>& filters, FriendSortType sortType,
                                  bool isDesc) override {
        asked.push_back(fmt::format("{} {} {}", filters.size(), EnumName(sortType), isDesc));
        return New<FriendSortData>(List<FRIEND_FILTER_FLAG>(), sortType, isDesc);
    }
};
KELM_COMPONENT(DecidingSortDialog)

// A decision asks the list for its data with the chosen type and the direction it was opened with, and hands
// on what the list made; deciding on no change asks nothing and hands on nothing.
TEST_F(KitTest, ASortDecisionIsMadeByTheListFromTheChosenTypeAndTheOpenedDirection) {
    string layout = SortDialogOf("FriendScene");
    ASSERT_FALSE(layout.empty());
    layout.replace(layout.find("FriendSortDialogUI"), std::strlen("FriendSortDialogUI"),
                   "DecidingSortDialog");
    const Ref<DecidingSortDialog> dialog =
        Show(layout)->FindDeep("sortDialogUI", true)->GetComponent<DecidingSortDialog>();
    DecidingSortDialog::asked.clear();
    FriendSortData opened;
    opened.SetSortType(FriendSortType::LAST_LOGIN);
    opened.SetIsDesc(true);
    std::vector<string> decided;
    const auto open = [&] {
        dialog->Open(opened, [&](const Ptr<FriendSortData>& data) {
            decided.push_back(fmt::format("{} {}", EnumName(data->SortType()), data->IsDesc()));
        });
        StepSeconds(0.5f);
    };

    open();
    TapText("Apply");
    StepSeconds(0.5f);
    EXPECT_THAT(DecidingSortDialog::asked, IsEmpty());
    EXPECT_THAT(decided, IsEmpty());

    open();
    TapText("Level");
    TapText("Apply");
    StepSeconds(0.5f);
    EXPECT_THAT(DecidingSortDialog::asked, testing::ElementsAre("0 PRODUCER_LEVEL true"));
    EXPECT_THAT(decided, testing::ElementsAre("PRODUCER_LEVEL true"));
}

// The all button alternates between unticking and ticking every box, and starts over at each opening; a
// dialog left by its background or the back key hands on nothing, whatever was changed in it.
TEST_F(KitTest, TheAllButtonAlternatesAndLeavingWithoutDecidingKeepsTheList) {
    const Ref<ItemSortDialogUI> dialog =
        Show(SortDialogOf("ItemScene"))->FindDeep("sortDialogUI", true)->GetComponent<ItemSortDialogUI>();
    int completed = 0;
    const auto open = [&] {
        dialog->Open({}, [&](const Ptr<ItemSortData>&) { ++completed; });
        StepSeconds(0.5f);
    };
    open();
    const Ref<Label> all = dialog->GetSceneObject()->FindDeep("allButtonUI")->GetComponentInChildren<Label>();
    EXPECT_EQ(all->Text(), "Clear All");
    TapText("Clear All");
    EXPECT_EQ(all->Text(), "Select All");
    TapText("Select All");
    EXPECT_EQ(all->Text(), "Clear All");
    TapText("Clear All");
    PressBack();
    EXPECT_EQ(completed, 0);
    open();
    EXPECT_EQ(all->Text(), "Clear All") << "a new opening starts with nothing cleared";
    TapText("Name");
    PressBack();
    EXPECT_EQ(completed, 0);
}

/// A dialog of a list that builds no data of its own.
class BareSortDialog : public SortDialogUIBase<ItemSortData> {};
KELM_COMPONENT(BareSortDialog)

struct Decision {
    List<ITEM_FILTER_FLAG> opened;
    std::vector<string_view> taps;
    /// The filters, the key and the direction handed on; empty when nothing is.
    string handedOn;
};

class ItemDecisionTest : public KitTest, public testing::WithParamInterface<Decision> {};

// The item dialog opened descending with the given filters: what a few taps and "Apply" hand on. A box
// unticked and ticked again moves to the end, which is a change; a key chosen and then the first one again is
// none.
TEST_P(ItemDecisionTest, HandsOnTheChosenFiltersInTheirOrderTheKeyAndTheOpenedDirection) {
    const Ref<ItemSortDialogUI> dialog =
        Show(SortDialogOf("ItemScene"))->FindDeep("sortDialogUI", true)->GetComponent<ItemSortDialogUI>();
    std::vector<string> handedOn;
    dialog->Open({GetParam().opened, ItemSortType::TYPE, true}, [&](const Ptr<ItemSortData>& data) {
        string filters;
        for (ITEM_FILTER_FLAG flag : data->FilterList()) filters += fmt::format("{} ", EnumName(flag));
        handedOn.push_back(fmt::format("{}| {} {}", filters, EnumName(data->SortType()), data->IsDesc()));
    });
    StepSeconds(0.5f);
    for (string_view text : GetParam().taps) TapText(text);
    TapText("Apply");
    StepSeconds(0.5f);
    if (GetParam().handedOn.empty()) {
        EXPECT_THAT(handedOn, IsEmpty());
    } else {
        EXPECT_THAT(handedOn, testing::ElementsAre(GetParam().handedOn));
    }
}

using enum ITEM_FILTER_FLAG;

INSTANTIATE_TEST_SUITE_P(Taps, ItemDecisionTest,
                         testing::Values(Decision{{}, {"Clear All"}, "| TYPE true"},
                                         Decision{{COMPOSITION, AWAKE, SPHERE},
                                                  {"Growth", "Growth"},
                                                  "AWAKE SPHERE COMPOSITION | TYPE true"},
                                         Decision{{LIVE}, {"Name"}, "LIVE | NAME true"},
                                         Decision{{}, {"Name", "Kind"}, ""}, Decision{{LIVE}, {}, ""}));

// A list whose dialog builds nothing is handed null once the player decides on a change.
TEST_F(KitTest, ADialogThatBuildsNoDataHandsOnNull) {
    string layout = SortDialogOf("ItemScene");
    layout.replace(layout.find("ItemSortDialogUI"), std::strlen("ItemSortDialogUI"), "BareSortDialog");
    const Ref<BareSortDialog> dialog =
        Show(layout)->FindDeep("sortDialogUI", true)->GetComponent<BareSortDialog>();
    std::vector<bool> handedOn;
    dialog->Open({}, [&](const Ptr<ItemSortData>& data) { handedOn.push_back(static_cast<bool>(data)); });
    StepSeconds(0.5f);
    TapText("Name");
    TapText("Apply");
    StepSeconds(0.5f);
    EXPECT_THAT(handedOn, testing::ElementsAre(false));
}

} // namespace
} // namespace kelm
