/*
 * Fills idol profile pages and runs a pager that reuses three of them for a list of any length.
 * The wrapping container hands a page and its position to `FillPage`, which folds the position
 * into the list and gives the page its buttons and its idol. The page then asks for its pictures
 * and drops those that arrive after it has moved on. Button callbacks are copied into a page when
 * it is filled, so the owner has to set them on the list before `SetDisp`.
 */
#include "cards/idol_detail/chara_info_ui.h"

#include "content/bundles/cachable_texture_loader.h"
#include "core/list_helpers.h"
#include "core/scene/mathf_utils.h"
#include "core/scene/template_copies.h"
#include "core/sequence.h"
#include "master/texts/enum_string.h"
#include "platform/render/texture.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/wrap_content.h"
#include "ui/buttons/button_event.h"
#include "ui/idols/unit_logo_ui.h"
#include "ui/images/loaded_image.h"

namespace kelm::idol_detail {

KELM_COMPONENT(CharaInfoUI)

void CharaInfoUI::SetDisp(const Ptr<kelm::CharaData>& chara) {
    m_charaData = chara;
    UpdateDisp();
}

void CharaInfoUI::UpdateDisp() {
    // A pager's page may not have been filled yet, and `CharaInfoUIList::UpdateDisp` calls this on
    // each of them.
    if (!m_charaData) return;
    const kelm::CharaData& chara = *m_charaData;
    LoadImage(m_charaImageUI, m_charaImageLoadingIconUI, &CharaInfoUI::m_charaImagePath,
              chara.PreloadTexturePath());
    m_unitLogoUI->SetLargeSize(chara.UnitId());
    if (m_totalFanLabelUI) m_totalFanLabelUI->SetText(chara.SumFanNumberWithUnit());
    if (m_nameLabelUI) m_nameLabelUI->SetText(chara.FullName());
    m_birthDayLabelUI->SetText(chara.BirthDay());
    m_bloodTypeLabelUI->SetText(chara.Bloodtype());
    m_heightLabelUI->SetText(chara.HeightWithUnit());
    m_threeSizeLabelUI->SetText(chara.ThreeSize());
    m_schoolYearLabelUI->SetText(chara.SchoolNameWithYear());
    m_idolRankLabelUI->SetText(chara.IdolRank());
    if (m_detailLabelUI) m_detailLabelUI->SetText(chara.Detail());
    m_cvLabelUI->SetText(chara.CharacterVoice());
    if (m_paramIconUI) m_paramIconUI->SetSpriteNameAndSnap(ToMiddleIconSpriteName(chara.InitParamType()));
    // The id is padded to three digits, so idol 7 asks for `charaname_text_007.png`.
    if (m_charaNameImageUI)
        LoadImage(m_charaNameImageUI, m_charaNameImageLoadingIconUI, &CharaInfoUI::m_charaNameImagePath,
                  fmt::format("Textures/CharacterName/charaname_text_{:03}.png", chara.Id()));
}

// A page recycled for another idol never shows the picture of the one before, however late it comes.
void CharaInfoUI::LoadImage(const Ref<Picture>& image, const OptionalRef<UILoadingIcon>& loadingIcon,
                            string CharaInfoUI::*requested, const string& path) {
    image->SetTexture(nullptr);
    UILoadingIconExt::SetIsLoadingIfNotNull(loadingIcon, true);
    // Portrait and name lettering each have their own path member, so one request does not cancel
    // the other. If the page asks for `a.png` and then `b.png`, the member holds `b.png` and the
    // check given to `Load` is false when `a.png` comes.
    this->*requested = path;
    m_loader->Load(this, path, Weak(this, [this, requested, path] { return this->*requested == path; }),
                   Weak(this, [image, loadingIcon](const Ptr<Texture>& texture) {
                       // With this set, the picture stays empty and its spinner stays on.
                       if (UILoadingIcon::IsSkipLoad) return;
                       UILoadingIconExt::SetIsLoadingIfNotNull(loadingIcon, false);
                       image->SetTextureAndSnap(texture);
                   }));
}

void CharaInfoUI::SetButtons(const CharaInfoButtons& buttons) {
    const auto bind = [this](const OptionalRef<UIButtonEvent>& button,
                             const Action<Ptr<kelm::CharaData>>& to) {
        // `m_charaData` is read at the press, so a reused page tells the idol it shows now. `to`
        // is a copy, so a callback changed later reaches the button only through another
        // `SetButtons`.
        if (button) button->mReleased = Weak(this, [this, to] { to(m_charaData); });
    };
    bind(m_charaStoryButtonUI, buttons.mReleasedCharaStoryButtonUI);
    bind(m_voiceButtonUI, buttons.mReleasedVoiceButtonUI);
    bind(m_costumeButtonUI, buttons.mReleasedCostumeButtonUI);
    bind(m_abilityButtonUI, buttons.mReleasedAbilityButtonUI);
    bind(m_masterSkillButtonUI, buttons.mReleasedMasterSkillButtonUI);
    bind(m_cardDetailButtonUI, buttons.mReleasedCardDetailButtonUI);
    bind(m_selectFavoriteButtonUI, buttons.mReleasedSelectFavoriteButtonUI);
}

PtrList<kelm::CharaData> RotateToChara(const PtrList<kelm::CharaData>& source, u32 charaId) {
    PtrList<kelm::CharaData> sorted = OrderBy(source, &kelm::CharaData::SortId);
    const int i =
        FindIndex(sorted, [charaId](const Ptr<kelm::CharaData>& chara) { return chara->Id() == charaId; });
    // Skips both an idol who is missing and one who is already first. With ids 5, 8, 2, 9 in sort
    // order and `charaId` 2, `i` is 2 and the result is 2, 9, 5, 8.
    if (i > 0) std::rotate(sorted.begin(), sorted.begin() + i, sorted.end());
    return sorted;
}

int WrapIndex(int index, int count) {
    return MathfUtils::Wrap(index, 0, count);
}

KELM_COMPONENT(CharaInfoUIList)

void CharaInfoUIList::OnCreate() {
    Init();
}

void CharaInfoUIList::OnDestroy() {
    // The cast assigns just the `CharaInfoButtons` part of this object, which clears the button
    // callbacks in one go.
    static_cast<CharaInfoButtons&>(*this) = {};
    mCentered = {};
    mFinished = {};
}

void CharaInfoUIList::Init() {
    // `OnCreate` and `SetDisp` both call this, in whichever order they come. The flag keeps the
    // second call from making three more pages.
    if (std::exchange(m_isInit, true)) return;
    constexpr int PAGE_COUNT = 3;
    m_charaInfoUIList = KelmUtils::CreateChildren(m_wrapContentUI, m_charaInfoUIOriginal, PAGE_COUNT);
    // The names run from 0001 to 0003, so that sorting by name keeps the order of creation.
    for (int i = 0; i < PAGE_COUNT; ++i) m_charaInfoUIList[i]->SetName(fmt::format("{:04}", i + 1));
    m_wrapContentUI->SortByName();
}

void CharaInfoUIList::SetDisp(PtrList<kelm::CharaData> list) {
    Init();
    m_list = std::move(list);
    // `m_list` is replaced before this is bound, because `FillPage` reads it whenever a page is
    // asked for.
    m_wrapContentUI->onInitializeItem = Weak(this, &CharaInfoUIList::FillPage);
    m_wrapContentUI->SortByName();
    m_centerOnChildUI->onCenter = Weak(this, [this](const Ref<SceneObject>& centered) {
        if (!centered) return;
        // A page that has no idol yet is not reported.
        if (const Ref<CharaInfoUI> page = centered->GetComponent<CharaInfoUI>(); page && page->CharaData())
            mCentered(page->CharaData());
    });
    m_centerOnChildUI->onFinished = Weak(this, [this] { mFinished(); });
    m_scrollViewUI->MoveRelative(Vec2(0.001f, 0));
    m_centerOnChildUI->Recenter();
}

void CharaInfoUIList::FillPage(const Ref<SceneObject>& object, int /*wrapIndex*/, int realIndex) {
    // Also keeps `WrapIndex` from being called with a count of zero.
    if (m_list.empty()) return;
    const Ref<CharaInfoUI> page = object->GetComponent<CharaInfoUI>();
    page->SetButtons(*this);
    // With five idols, position 6 shows the one at index 1 and position -1 the one at index 4.
    page->SetDisp(m_list[WrapIndex(realIndex, m_list.Count())]);
}

// Null when nothing is centred, when the centred object is no page, or when its page has no idol
// yet.
Ptr<kelm::CharaData> CharaInfoUIList::Centered() const {
    const Ref<SceneObject> centered = m_centerOnChildUI->CenteredObject();
    if (!centered) return nullptr;
    const Ref<CharaInfoUI> page = centered->GetComponent<CharaInfoUI>();
    return page ? page->CharaData() : nullptr;
}

void CharaInfoUIList::AddItemCenterOn(int step) {
    const Ptr<kelm::CharaData> current = Centered();
    if (!current || m_list.empty()) return;
    const u32 id = current->Id();
    const int index =
        FindIndex(m_list, [id](const Ptr<kelm::CharaData>& chara) { return chara->Id() == id; });
    // Stepping past either end goes round: from index 4 of five idols, a step of 1 gives index 0.
    const u32 target = m_list[WrapIndex(index + step, m_list.Count())]->Id();
    // The pages in name order: with fewer than three idols the first that shows her wins.
    for (const Ref<SceneObject>& child : m_wrapContentUI->GetSceneObject()->GetChildren()) {
        const Ref<CharaInfoUI> page = child->GetComponent<CharaInfoUI>();
        if (page && page->CharaData() && page->CharaData()->Id() == target)
            return m_centerOnChildUI->CenterOn(child);
    }
}

void CharaInfoUIList::UpdateDisp() {
    // Each page that has an idol also asks for its pictures again.
    for (const Ref<CharaInfoUI>& page : m_charaInfoUIList) page->UpdateDisp();
}

} // namespace kelm::idol_detail
