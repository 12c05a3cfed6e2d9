#pragma once

#include "app/player_top_ui_base.h"

namespace kelm {

class FooterButtonUI;
class NoticeIconUI;

KELM_ENUM(FooterType, HOME, IDOL, GACHA, SHOP, CAMPUS, ALBUM, SUB_MENU);

/// The bar of seven buttons under the top-level menus; in a layout, `<Footer/>`. A tap lets every menu scene
/// play its `DoPreMove`, and then switches screens.
class FooterUI : public PlayerTopUIBase {
public:
    /// Marks that button on every footer, also on those that start later.
    static void SetIsSelected(FooterType type);

    /// These switch the tap areas off or on, and leave the look alone.
    void SetButtonGrayOut(FooterType type, bool isGrayOut);
    void SetButtonGrayOutAll(bool isGrayOut);

    /// As a tap on that button.
    static void OnReleased(FooterType type);
    static void OnReleasedHomeButtonUI() { OnReleased(FooterType::HOME); }
    static void OnReleasedIdolButtonUI() { OnReleased(FooterType::IDOL); }
    static void OnReleasedGachaButtonUI() { OnReleased(FooterType::GACHA); }
    static void OnReleasedShopButtonUI() { OnReleased(FooterType::SHOP); }
    static void OnReleasedCampusButtonUI() { OnReleased(FooterType::CAMPUS); }
    static void OnReleasedAlbumButtonUI() { OnReleased(FooterType::ALBUM); }
    static void OnReleasedSubMenuButtonUI() { OnReleased(FooterType::SUB_MENU); }
    /// For the automatic tester.
    void OnReleasedUIAtRandom();

    // Each refreshes one kind of badge, on every footer.
    static void OnChangedCampusAreaDataAll();
    static void OnChangedCardDataAll();
    static void OnChangedAlbumDataAll();
    static void OnChangedCurrencyDataAll();
    static void OnChangedHomeVersionAll();

    // The same on this footer.
    void OnChangedCampusAreaData();
    void OnChangedCardData();
    void OnChangedAlbumData();
    void OnChangedCurrencyData();
    void OnChangedHomeVersion();

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    /// Once: the buttons in the order of `FooterType`, each bound to its screen.
    void Init();
    /// All five badges.
    void InitDisp();
    void DoSetIsSelected(FooterType type);
    static void ForEachFooter(void (FooterUI::*refresh)());

    Ref<FooterButtonUI> m_homeButtonUI;
    Ref<FooterButtonUI> m_idolButtonUI;
    Ref<FooterButtonUI> m_gachaButtonUI;
    Ref<FooterButtonUI> m_shopButtonUI;
    Ref<FooterButtonUI> m_campusButtonUI;
    Ref<FooterButtonUI> m_albumButtonUI;
    Ref<FooterButtonUI> m_subMenuButtonUI;
    List<Ref<FooterButtonUI>> m_buttonUIList; ///< In the order of `FooterType`.
    Ref<NoticeIconUI> m_gachaNoticeIconUI;
    OptionalRef<NoticeIconUI> m_campusNoticeIconUI;
    Ref<SceneObject> m_idolNewIconUI;
    Ref<SceneObject> m_gachaNewIconUI;
    Ref<SceneObject> m_shopNewIconUI;
    Ref<SceneObject> m_albumNewIconUI;
    bool m_isInit = false;

    /// Every footer that exists, in the order they were made.
    static List<Ref<FooterUI>> m_list;
    /// What the screen shown last has chosen; a footer made later shows it too.
    static FooterType m_selectedFooterType;

    KELM_FIELDS(m_homeButtonUI, m_idolButtonUI, m_gachaButtonUI, m_shopButtonUI, m_campusButtonUI,
                m_albumButtonUI, m_subMenuButtonUI, m_gachaNoticeIconUI, m_campusNoticeIconUI,
                m_idolNewIconUI, m_gachaNewIconUI, m_shopNewIconUI, m_albumNewIconUI)
};

namespace FooterUIExt {

/// For a screen that may have no footer: after the player has looked at something new of the album.
inline void OnChangedAlbumDataIfNotNull(const Ref<FooterUI>& footer) {
    if (footer) footer->OnChangedAlbumData();
}

} // namespace FooterUIExt
} // namespace kelm
