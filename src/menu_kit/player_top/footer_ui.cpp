/*
 * Runs a row of menu buttons in which a tap becomes a `FooterType`, then the entry function of a
 * door, and is then handed to the base class. Each footer joins a shared static list when it is
 * created and leaves it when it is destroyed, so a selection or a badge refresh reaches every live
 * footer. The selected type is static as well, which lets a footer that begins later pick it up.
 * Badges read the user data managers, so their first refresh waits for the system scene.
 */
#include "menu_kit/player_top/footer_ui.h"

#include "app/system/local_system_scene.h"
#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "doors/album_scene.h"
#include "doors/campus_map_scene.h"
#include "doors/gacha_scene.h"
#include "doors/home_scene.h"
#include "doors/idol_scene.h"
#include "doors/shop_scene.h"
#include "doors/sub_menu_scene.h"
#include "master/items/gacha.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/notice_icon.h"
#include "userdata/managers/mng_campus_event_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_home_version_data.h"
#include "userdata/managers/mng_story_data.h"

namespace kelm {

namespace {

/// The screen behind each button, by the way in from the footer that its door gives.
using WayIn = void (*)();
WayIn Destination(FooterType type) {
    switch (type) {
    case FooterType::HOME: return HomeDoor::LoadFromFooter;
    case FooterType::IDOL: return IdolDoor::LoadFromFooter;
    case FooterType::GACHA: return GachaDoor::LoadFromFooter;
    case FooterType::SHOP: return ShopDoor::LoadFromFooter;
    case FooterType::CAMPUS: return CampusMapDoor::LoadFromFooter;
    case FooterType::ALBUM: return AlbumDoor::LoadFromFooter;
    case FooterType::SUB_MENU: return SubMenuDoor::LoadFromFooter;
    }
    // The switch has no default, so a compiler that checks enum switches can point out a type
    // added without a door. A value that matches no case ends here.
    Throw(ErrorKind::ArgumentOutOfRange, "a footer button of no type");
}

} // namespace

class FooterButtonUI : public CachableBehaviour {
public:
    Action<> mReleased;

    /// Once: its button's taps raise `mReleased`.
    void Init() {
        if (std::exchange(m_isInit, true)) return;
        // `mReleased` is read at the tap and not now, so the footer can assign it after this call.
        m_buttonEvent->mReleased = Weak(this, [this] { mReleased(); });
    }

    void SetIsSelected(bool isSelected) {
        m_selectFrameUI->SetActive(isSelected);
        m_iconUI->SetSpriteName(isSelected ? m_selectedIconName : m_unselectedIconName);
    }
    void SetColliderEnabled(bool enabled) { m_buttonEvent->SetColliderEnabled(enabled); }

private:
    Ref<Widget> m_baseUI;
    Ref<UIButtonEvent> m_buttonEvent;
    Ref<Sprite> m_iconUI;
    Ref<SceneObject> m_selectFrameUI;
    string m_unselectedIconName;
    string m_selectedIconName;
    bool m_isInit = false;

    KELM_FIELDS(m_baseUI, m_buttonEvent, m_iconUI, m_selectFrameUI, m_unselectedIconName, m_selectedIconName)
};
KELM_COMPONENT(FooterButtonUI)

KELM_COMPONENT(FooterUI)

List<Ref<FooterUI>> FooterUI::m_list;
FooterType FooterUI::m_selectedFooterType = FooterType::HOME;

void FooterUI::OnCreate() {
    // From here on the static calls reach this footer. `SetIsSelected` indexes its button list, so
    // `Init` has to fill that list now and not wait for `OnBegin`.
    m_list.push_back(this);
    Init();
}

void FooterUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    // A type cast to int is the index into this list, so a change to the order of `FooterType`
    // needs the same change here.
    m_buttonUIList = {m_homeButtonUI,   m_idolButtonUI,  m_gachaButtonUI,  m_shopButtonUI,
                      m_campusButtonUI, m_albumButtonUI, m_subMenuButtonUI};
    for (const FooterType type : EnumValues<FooterType>()) {
        const Ref<FooterButtonUI> button = m_buttonUIList[static_cast<int>(type)];
        button->Init();
        // Captures the type alone: `OnReleased` is static and needs no footer.
        button->mReleased = [type] { OnReleased(type); };
    }
}

void FooterUI::OnBegin() {
    Init();
    // The selection needs no user data and shows at once; the badges may have to wait for the
    // load.
    DoSetIsSelected(m_selectedFooterType);
    LocalSystemScene::IsLoaded() ? InitDisp()
                                 : LocalSystemScene::WaitForLoad(Weak(this, &FooterUI::InitDisp));
}

void FooterUI::InitDisp() {
    OnChangedCampusAreaData();
    OnChangedCardData();
    OnChangedAlbumData();
    OnChangedCurrencyData();
    OnChangedHomeVersion();
}

void FooterUI::OnDestroy() {
    // The list would otherwise keep a destroyed footer within reach of the static refreshes.
    std::erase(m_list, this);
}

void FooterUI::SetIsSelected(FooterType type) {
    // Stored before the loop for footers that are not in the list yet; they read it in `OnBegin`.
    m_selectedFooterType = type;
    for (const Ref<FooterUI>& footer : m_list) footer->DoSetIsSelected(type);
}

void FooterUI::DoSetIsSelected(FooterType type) {
    // Writes all seven buttons, so the old mark goes as the new one comes: for GACHA, one button
    // gets true and six get false.
    for (const FooterType each : EnumValues<FooterType>())
        m_buttonUIList[static_cast<int>(each)]->SetIsSelected(each == type);
}

void FooterUI::SetButtonGrayOut(FooterType type, bool isGrayOut) {
    m_buttonUIList[static_cast<int>(type)]->SetColliderEnabled(!isGrayOut);
}

void FooterUI::SetButtonGrayOutAll(bool isGrayOut) {
    for (const FooterType type : EnumValues<FooterType>()) SetButtonGrayOut(type, isGrayOut);
}

void FooterUI::OnReleased(FooterType type) {
    PlayerTopUIBase::OnReleased(Destination(type));
}

void FooterUI::OnReleasedUIAtRandom() {
    CallWaitForEndOfFrame([] {
        using enum FooterType;
        // This order is not that of `FooterType`: a draw of 1 opens ALBUM, not IDOL.
        static constexpr FooterType BY_DRAW[] = {HOME, ALBUM, IDOL, GACHA, SHOP, SUB_MENU, CAMPUS};
        OnReleased(BY_DRAW[Random::Range(0, int(std::size(BY_DRAW)))]);
    });
}

void FooterUI::OnChangedCampusAreaData() {
    // The campus badge is the one optional reference, so a layout may leave it out.
    if (m_campusNoticeIconUI) m_campusNoticeIconUI->SetDisp(MngCampusEventData::NoticeCount());
}

void FooterUI::OnChangedCardData() {
    m_idolNewIconUI->SetActive(KelmUtils::IsNew(MngCardData::List()));
}

void FooterUI::OnChangedAlbumData() {
    m_albumNewIconUI->SetActive(KelmUtils::IsNewAlbum());
}

void FooterUI::OnChangedCurrencyData() {
    const u32 price = GachaTable::FriendGachaPrice();
    // The badge counts the draws that the friend points pay for: in whole numbers, 1150 points at
    // a price of 200 give 5. A price of 0 shows 0 and avoids a division by zero.
    m_gachaNoticeIconUI->SetDisp(price == 0 ? 0 : MngCurrencyData::Friend() / price);
}

void FooterUI::OnChangedHomeVersion() {
    m_gachaNewIconUI->SetActive(MngHomeVersionData::IsNewGacha());
    m_shopNewIconUI->SetActive(MngHomeVersionData::IsNewShop());
}

void FooterUI::ForEachFooter(void (FooterUI::*refresh)()) {
    // A refresh passed in here must not create or destroy a footer, since that would change the
    // list during the loop.
    for (const Ref<FooterUI>& footer : m_list) ((*footer).*refresh)();
}

void FooterUI::OnChangedCampusAreaDataAll() {
    ForEachFooter(&FooterUI::OnChangedCampusAreaData);
}
void FooterUI::OnChangedCardDataAll() {
    ForEachFooter(&FooterUI::OnChangedCardData);
}
void FooterUI::OnChangedAlbumDataAll() {
    ForEachFooter(&FooterUI::OnChangedAlbumData);
}
void FooterUI::OnChangedCurrencyDataAll() {
    ForEachFooter(&FooterUI::OnChangedCurrencyData);
}
void FooterUI::OnChangedHomeVersionAll() {
    ForEachFooter(&FooterUI::OnChangedHomeVersion);
}

} // namespace kelm
