#pragma once

#include "platform/scene/component.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class RewardCardData;
struct CardMst;

/// The shared popup of a card, which pages through `list`. `caller` is the screen that hides while the card
/// is viewed full-screen. With `canChange` the player may lock an own card or lend it out, which `onChanged`
/// is told of. Without `isPositionFix` its best positions are shown as not yet known.
namespace CardDetailUI {

void OpenFromCardData(const Ptr<CardData>& card, const PtrList<CardData>& list = {},
                      const Ref<SceneNode>& caller = {}, Action<> onChanged = {});
void OpenFromCardData(const Ptr<CardData>& card, const PtrList<CardData>& list, const Ref<SceneNode>& caller,
                      bool canChange, bool isPositionFix, Action<> onChanged = {});
/// In a second popup, for screens that are opened from the first.
void OpenFromCardData2(const Ptr<CardData>& card, const PtrList<CardData>& list, const Ref<SceneNode>& caller,
                       bool canChange, bool isPositionFix, Action<> onChanged = {});
void OpenFromRewardCard(const Ptr<RewardCardData>& reward, const Ref<SceneNode>& caller = {});
void OpenFromRewardCard(const Ptr<CardData>& card, bool isPositionFix, const Ref<SceneNode>& caller = {});
/// Both of them.
void Close();

/// Opens a card's memorials; given a way to hide and show the popup with its caller meanwhile.
inline Action<Action<bool>, Ptr<CardMst>> OpenMemorial;
/// Opens an owned card's idol sphere over the popup's screen, which `setShown` hides meanwhile; `onChanged`
/// after each panel opened.
inline Action<Action<bool>, Ptr<CardData>, Action<>> OpenIdolSphere;
/// Opens the choice of an own card's abilities, the same way; `onBack` runs when the popup shows again.
inline Action<Action<bool>, Ptr<CardData>, Action<>> OpenAbilityEdit;
/// And the choice of what it wears.
inline Action<Action<bool>, Ptr<CardData>, Action<>> OpenCostumeEdit;

} // namespace CardDetailUI

} // namespace kelm
