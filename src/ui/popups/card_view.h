#pragma once

#include "platform/scene/component.h"

namespace kelm {

class CardData;
struct CardMst;

/// The shared full-screen view of a card's illustration, which can be pinched and dragged. A first tap takes
/// the frame away and a second closes it. The caller is hidden meanwhile.
namespace CardViewUI {

void Open(Action<bool> setCallerActive, const Ptr<CardData>& card);
void Open(const Ref<SceneNode>& caller, const Ptr<CardData>& card);
void Open(const Ref<SceneNode>& caller, const Ptr<CardMst>& mst, bool isAwaked);

} // namespace CardViewUI

} // namespace kelm
