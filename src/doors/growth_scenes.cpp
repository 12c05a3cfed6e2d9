/*
 * Runs the growth flow in two layers: the card list opens over the caller, and a card picked there
 * opens a growth page over the list. The kind decides the list's title, warning and filter as well
 * as the door of the page. Page and way back share one flag for each pick, set by the page on a
 * change and read on the return to the list.
 */
#include "doors/growth_scenes.h"

#include "doors/card_list_scene.h"
#include "master/texts/system_text.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm {

namespace {

/// What sets each growth's pick of the base card apart.
struct BasePick {
    CardListPageTitleType title;
    SYSTEM_TEXT_ID emptyText;
    CardListSceneData::CardTest condition;
    /// The training's pick is never a member change, so it has no comparison panel to skip to.
    bool isSkipMemberChangeUI = false;
};

// TRAINING, for example, yields its own title and warning, a test that passes cards below the
// maximum chance rank, and true for the skip, which the other two kinds leave false.
BasePick BasePickOf(GrowthKind kind) {
    switch (kind) {
    case GrowthKind::MIX:
        return {CardListPageTitleType::MIX, SYSTEM_TEXT_ID::MIX_EMPTY_BASE_WARNING, CardListSceneData::All};
    case GrowthKind::TRAINING:
        return {CardListPageTitleType::TRAINING, SYSTEM_TEXT_ID::TRAINING_EMPTY_BASE_WARNING,
                [](const Ptr<CardData>& card) { return card->IsNotChanceRankMax(); }, true};
    case GrowthKind::TALENT_MIX:
        return {CardListPageTitleType::TALENT_MIX, SYSTEM_TEXT_ID::TALENT_MIX_EMPTY_BASE_WARNING,
                [](const Ptr<CardData>& card) { return card->IsNotTalentLevelMax(); }};
    }
    // Each kind returns above, so only a number cast to the enum from outside its values gets
    // here.
    Throw(ErrorKind::Argument, "no growth {}", static_cast<int>(kind));
}

} // namespace

SceneDoor<GrowthSceneData>& GrowthDoors::DoorOf(GrowthKind kind) {
    switch (kind) {
    case GrowthKind::MIX: return mixDoor;
    case GrowthKind::TRAINING: return trainingDoor;
    case GrowthKind::TALENT_MIX: return talentMixDoor;
    }
    Throw(ErrorKind::Argument, "no growth {}", static_cast<int>(kind));
}

void GrowthDoors::MoveTo(GrowthKind kind, const Ref<SceneNode>& caller, MixTabType tabType, Action<> onBack,
                         Action<> onCompleted) {
    BasePick pick = BasePickOf(kind);
    const auto onReleased = [kind, tabType](const Ref<SceneNode>& list, const Ptr<CardData>& card) {
        // Whether a card grew while the page was open: the list then shows the owned cards anew.
        const auto hasGrown = New<bool>(false);
        GrowthSceneData page{
            .m_tabType = tabType,
            .m_baseCardData = card,
            .m_onBack =
                [list, hasGrown] {
                    // The list slides in on each return, but is reloaded only if the flag was set;
                    // leaving the page without growth skips the reload.
                    CardListDoor::PlaySlideIn(list);
                    if (*hasGrown) CardListDoor::ReloadList(list, false);
                },
            .m_onChange = [hasGrown] { *hasGrown = true; },
        };
        // The member pointer names the callback to wrap, so the list is shown again before the
        // m_onBack set above slides it in.
        DoorOf(kind).OpenOver(list, std::move(page), &GrowthSceneData::m_onBack);
    };
    // The caller's onBack goes to the list and not to the page, whose own way back ends at the
    // list.
    CardListSceneData data = CardListDoor::PickOwnedCard(caller, false, pick.title, ToText(pick.emptyText),
                                                         std::move(pick.condition), onReleased,
                                                         std::move(onBack), pick.isSkipMemberChangeUI);
    CardListDoor::LoadAdditive(caller, std::move(data), std::move(onCompleted));
}

} // namespace kelm
