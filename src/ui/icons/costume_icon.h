#pragma once

#include "ui/buttons/button_event.h"
#include "ui/buttons/gray_out.h"

namespace kelm {

class CostumeData;
class RewardData;
class ShopCostumeData;
class Sprite;
struct CostumeMst;

/// A costume in the frame of its rarity: the `CostumeIcon` piece. It hides itself for an unknown costume.
class UICostumeIcon : public UIButtonEvent {
public:
    void SetDisp(const Ptr<CostumeMst>& mst);
    void SetDisp(u32 costumeId);
    /// The costume of the low 32 bits.
    void SetDisp(u64 rewardId);
    void SetDisp(const Ptr<CostumeData>& data);
    void SetDisp(const Ptr<ShopCostumeData>& data);
    void SetDisp(const Ptr<RewardData>& data);

protected:
    /// Drops the release condition with the callbacks.
    void OnDestroy() override;

private:
    Ref<Sprite> m_frameUI, m_iconUI;
    KELM_MORE_FIELDS(UIButtonEvent, m_frameUI, m_iconUI)
};

/// For a costume icon that a layout may leave out: each does nothing without one.
namespace UICostumeIconExt {
using kelm::SetColliderEnabledIfNotNull;
using kelm::SetGrayOutIfNotNull;
using kelm::SetIsLongPressIndicatorIfNotNull;
} // namespace UICostumeIconExt

/// The same over a gauge of its experience, or marked as mastered: the `CostumeIconWithExp` piece.
class UICostumeIconWithExp : public UICostumeIcon {
public:
    void SetDisp(const Ptr<CostumeData>& data);
    void UpdateDisp();

private:
    Ref<SceneObject> m_expBaseUI, m_masterIconUI;
    Ref<Sprite> m_expBarUI;
    Ptr<CostumeData> m_data;
    KELM_MORE_FIELDS(UICostumeIcon, m_expBaseUI, m_masterIconUI, m_expBarUI)
};

} // namespace kelm
