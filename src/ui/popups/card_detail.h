#pragma once

#include "platform/scene/component.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
class RewardCardData;
struct CardMst;

/// The shared popup of a card, which pages through `list`. `caller` is the screen that hides while the card
/// is viewed full-screen. With `canChange` the player may change an own card (lock it, lend it out, set its
/// abilities, costumes and panels), which `onChanged` is told of. Without `isPositionFix` its best positions
/// are shown as not yet known. The component itself is `CardDetailPopup`, as these entry points hold the
/// name `CardDetailUI` for their namespace and a class cannot share it.
namespace CardDetailUI {

/// The two popups that the other operations open, done by the system scene: the objects that carry them.
void SetInstance(const Ref<SceneObject>& instance1, const Ref<SceneObject>& instance2);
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
/// Shows the card of each open popup again, as it is now.
void UpdateDisp();

// The screens that the popup opens over itself and its caller, each given a way to hide and show the two
// meanwhile. `onUpdate` runs after each change that the screen has made to the card.

/// A card's memorial stories.
inline Action<Action<bool>, Ptr<CardMst>> OpenMemorial;
/// An owned card's idol sphere; `onBack` runs when the popup shows again.
inline Action<Action<bool>, Ptr<CardData>, Action<>, Action<>> OpenIdolSphere;
/// The choice of an own card's abilities.
inline Action<Action<bool>, Ptr<CardData>, Action<>> OpenAbilityEdit;
/// And the choice of what it wears.
inline Action<Action<bool>, Ptr<CardData>, Action<>> OpenCostumeEdit;

} // namespace CardDetailUI

} // namespace kelm
