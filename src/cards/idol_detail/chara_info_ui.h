#pragma once

#include "core/scene/cachable_behaviour.h"
#include "userdata/cards/chara_data.h"

namespace kelm {
class CachableTextureLoader;
class CenterOnChild;
class Label;
class Picture;
class ScrollView;
class Sprite;
class UIButtonEvent;
class UILoadingIcon;
class UnitLogoUI;
class WrapContent;
} // namespace kelm

namespace kelm::idol_detail {

/// The page's buttons, each of which tells its idol.
struct CharaInfoButtons {
    Action<Ptr<CharaData>> mReleasedCharaStoryButtonUI, mReleasedVoiceButtonUI, mReleasedCostumeButtonUI,
        mReleasedAbilityButtonUI, mReleasedMasterSkillButtonUI, mReleasedCardDetailButtonUI,
        mReleasedSelectFavoriteButtonUI;
};

/// An idol's profile page. A layout may leave out the name lettering, the fans, name and detail labels, the
/// parameter icon and any button.
class CharaInfoUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<kelm::CharaData>& chara);
    /// Shows the current idol again, if there is one.
    void UpdateDisp();
    /// Has each button that the page has tell `buttons` of this page's idol.
    void SetButtons(const CharaInfoButtons& buttons);

    const Ptr<kelm::CharaData>& CharaData() const { return m_charaData; }

private:
    /// Empties `image` and has it wait, under its spinner, for the picture at `path`, which it takes at its
    /// own size if it is still the one that the page last asked there for.
    void LoadImage(const Ref<Picture>& image, const OptionalRef<UILoadingIcon>& loadingIcon,
                   string CharaInfoUI::*requested, const string& path);

    Ref<Picture> m_charaImageUI;
    OptionalRef<UILoadingIcon> m_charaImageLoadingIconUI;
    OptionalRef<Picture> m_charaNameImageUI;
    OptionalRef<UILoadingIcon> m_charaNameImageLoadingIconUI;
    Ref<UnitLogoUI> m_unitLogoUI;
    OptionalRef<Label> m_totalFanLabelUI, m_nameLabelUI;
    Ref<Label> m_birthDayLabelUI, m_bloodTypeLabelUI, m_heightLabelUI, m_threeSizeLabelUI,
        m_schoolYearLabelUI, m_idolRankLabelUI;
    OptionalRef<Label> m_detailLabelUI;
    Ref<Label> m_cvLabelUI;
    OptionalRef<Sprite> m_paramIconUI;
    OptionalRef<UIButtonEvent> m_charaStoryButtonUI, m_voiceButtonUI, m_costumeButtonUI, m_abilityButtonUI,
        m_masterSkillButtonUI, m_cardDetailButtonUI, m_selectFavoriteButtonUI;
    /// The pictures of the idols that the page has shown.
    Ref<CachableTextureLoader> m_loader;
    Ptr<kelm::CharaData> m_charaData;
    /// What the page asked for last, and so the only pictures that it takes.
    string m_charaImagePath, m_charaNameImagePath;
    KELM_FIELDS(m_charaImageUI, m_charaImageLoadingIconUI, m_charaNameImageUI, m_charaNameImageLoadingIconUI,
                m_unitLogoUI, m_totalFanLabelUI, m_nameLabelUI, m_birthDayLabelUI, m_bloodTypeLabelUI,
                m_heightLabelUI, m_threeSizeLabelUI, m_schoolYearLabelUI, m_idolRankLabelUI, m_detailLabelUI,
                m_cvLabelUI, m_paramIconUI, m_charaStoryButtonUI, m_voiceButtonUI, m_costumeButtonUI,
                m_abilityButtonUI, m_masterSkillButtonUI, m_cardDetailButtonUI, m_selectFavoriteButtonUI,
                m_loader)
};

/// The list in page order: by `SortId`, from the idol `charaId` on and round again; in plain order without
/// her.
PtrList<kelm::CharaData> RotateToChara(const PtrList<kelm::CharaData>& source, u32 charaId);

/// Where page `index` of a pager that goes round stands among `count` idols.
int WrapIndex(int index, int count);

/// Three pages that go round over any number of idols, at least one.
class CharaInfoUIList : public CachableBehaviour, public CharaInfoButtons {
public:
    /// The idol of a page that has come to the middle.
    Action<Ptr<kelm::CharaData>> mCentered;
    /// The pager has come to rest.
    Action<> mFinished;

    void SetDisp(PtrList<kelm::CharaData> list);
    /// To the page `step` idols on, if one of the three shows her.
    void AddItemCenterOn(int step);
    void UpdateDisp();

    const List<Ref<CharaInfoUI>>& Pages() const { return m_charaInfoUIList; }
    Ptr<kelm::CharaData> Centered() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Init();
    void FillPage(const Ref<SceneObject>& page, int wrapIndex, int realIndex);

    Ref<ScrollView> m_scrollViewUI;
    Ref<CenterOnChild> m_centerOnChildUI;
    Ref<WrapContent> m_wrapContentUI;
    Ref<CharaInfoUI> m_charaInfoUIOriginal;
    PtrList<kelm::CharaData> m_list;
    List<Ref<CharaInfoUI>> m_charaInfoUIList;
    bool m_isInit = false;
    KELM_FIELDS(m_scrollViewUI, m_centerOnChildUI, m_wrapContentUI, m_charaInfoUIOriginal)
};

} // namespace kelm::idol_detail
