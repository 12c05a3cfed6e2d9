#pragma once

#include "ui/buttons/gate.h"
#include "ui/icons/button_icon.h"

namespace kelm {

class CostumeData;
class RewardData;
class ShopCostumeData;
class Sprite;
struct CostumeMst;

/// A costume in the frame of its rarity: the `CostumeIcon` piece. It hides itself for an unknown costume. Its
/// button is `m_baseUI`, on the same object in the piece.
class UICostumeIcon : public ButtonIcon {
public:
    /// Decides whether the button takes a release; open while it has no condition.
    Gate mCanRelease;

    void SetDisp(const Ptr<CostumeMst>& mst);
    void SetDisp(u32 costumeId);
    /// The costume of the low 32 bits.
    void SetDisp(u64 rewardId);
    void SetDisp(const Ptr<CostumeData>& data);
    void SetDisp(const Ptr<ShopCostumeData>& data);
    void SetDisp(const Ptr<RewardData>& data);

    void SetGrayOut(bool isGrayOut) { m_baseUI->SetGrayOut(isGrayOut); }
    void SetColliderEnabled(bool enabled) { m_baseUI->SetColliderEnabled(enabled); }
    void SetIsLongPressIndicator(bool isLongPressIndicator) {
        m_baseUI->SetIsLongPressIndicator(isLongPressIndicator);
    }

protected:
    void OnDestroy() override { mCanRelease = Gate(); }

private:
    Ref<Sprite> m_frameUI, m_iconUI;
    KELM_MORE_FIELDS(ButtonIcon, m_frameUI, m_iconUI)
};

/// For a costume icon that a layout may leave out: each does nothing without one.
namespace UICostumeIconExt {
inline void SetGrayOutIfNotNull(const Ref<UICostumeIcon>& icon, bool isGrayOut) {
    if (icon) icon->SetGrayOut(isGrayOut);
}
inline void SetColliderEnabledIfNotNull(const Ref<UICostumeIcon>& icon, bool enabled) {
    if (icon) icon->SetColliderEnabled(enabled);
}
inline void SetIsLongPressIndicatorIfNotNull(const Ref<UICostumeIcon>& icon, bool isLongPressIndicator) {
    if (icon) icon->SetIsLongPressIndicator(isLongPressIndicator);
}
} // namespace UICostumeIconExt

/// A costume icon over a gauge of its experience, or marked as mastered: the `CostumeIconWithExp` piece.
class UICostumeIconWithExp : public CachableBehaviour {
public:
    void SetDisp(const Ptr<CostumeData>& data);
    /// Shows the costume last given again, if any.
    void UpdateDisp();

    // Set-only: each is written into the inner icon's button.
    void mReleased(Action<> released) { m_costumeIconUI->mReleased(std::move(released)); }
    void mHold(Action<> hold) { m_costumeIconUI->mHold(std::move(hold)); }
    void mReleasedOrHold(Action<> releasedOrHold) {
        m_costumeIconUI->mReleasedOrHold(std::move(releasedOrHold));
    }

private:
    Ref<UICostumeIcon> m_costumeIconUI;
    Ref<Sprite> m_expBaseUI, m_expBarUI, m_masterIconUI;
    Ptr<CostumeData> m_data;
    KELM_FIELDS(m_costumeIconUI, m_expBaseUI, m_expBarUI, m_masterIconUI)
};

} // namespace kelm
