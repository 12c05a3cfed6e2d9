/*
 * Shows a unit's emblem by building a sprite name from the padded unit id and the wanted size. The
 * overloads that take a unit's record read only its id and hand over to those that take an id, so
 * both give the same sprite. The helpers at the end test the logo and then call the matching
 * method.
 */
#include "ui/idols/unit_logo_ui.h"

#include "core/format.h"
#include "core/names/common_atlas.h"
#include "master/charas/unit.h"
#include "platform/widgets/sprite.h"

namespace kelm {

KELM_COMPONENT(UnitLogoUI)

namespace {

/// Unit ids are written with at least three digits: 7 gives "007", 1000 stays "1000".
string EmblemId(u32 unitId) {
    return ZeroFill(unitId, 3);
}

} // namespace

void UnitLogoUI::SetLargeSize(u32 unitId) {
    m_baseUI->SetSpriteNameAndSnap(CommonAtlas::get_unitemblem_l(EmblemId(unitId)));
}

// The record is read at once, so it must not be null.
void UnitLogoUI::SetLargeSize(const Ptr<UnitMst>& unitMst) {
    SetLargeSize(unitMst->UnitId());
}

// Unit 12 gives "unitemblem_m_012".
void UnitLogoUI::SetMiddleSize(u32 unitId) {
    m_baseUI->SetSpriteNameAndSnap(CommonAtlas::get_unitemblem_m(EmblemId(unitId)));
}

void UnitLogoUI::SetMiddleSize(const Ptr<UnitMst>& unitMst) {
    SetMiddleSize(unitMst->UnitId());
}

void UnitLogoUI::SetDefaultSize(u32 unitId) {
    m_baseUI->SetSpriteNameAndSnap(CommonAtlas::get_unitemblem(EmblemId(unitId)));
}

void UnitLogoUI::SetDefaultSize(const Ptr<UnitMst>& unitMst) {
    SetDefaultSize(unitMst->UnitId());
}

void UnitLogUIExt::SetLargeSizeIfNotNull(const Ref<UnitLogoUI>& logo, u32 unitId) {
    if (logo) logo->SetLargeSize(unitId);
}

// Only the logo is tested. Where there is one, the record must not be null; without one it is not
// read.
void UnitLogUIExt::SetLargeSizeIfNotNull(const Ref<UnitLogoUI>& logo, const Ptr<UnitMst>& unitMst) {
    if (logo) logo->SetLargeSize(unitMst);
}

void UnitLogUIExt::SetMiddleSizeIfNotNull(const Ref<UnitLogoUI>& logo, u32 unitId) {
    if (logo) logo->SetMiddleSize(unitId);
}

void UnitLogUIExt::SetMiddleSizeIfNotNull(const Ref<UnitLogoUI>& logo, const Ptr<UnitMst>& unitMst) {
    if (logo) logo->SetMiddleSize(unitMst);
}

void UnitLogUIExt::SetDefaultSizeIfNotNull(const Ref<UnitLogoUI>& logo, u32 unitId) {
    if (logo) logo->SetDefaultSize(unitId);
}

void UnitLogUIExt::SetDefaultSizeIfNotNull(const Ref<UnitLogoUI>& logo, const Ptr<UnitMst>& unitMst) {
    if (logo) logo->SetDefaultSize(unitMst);
}

} // namespace kelm
