#pragma once

#include "base/action.h"
#include "userdata/record.h"

namespace kelm {

class CostumeData;
class TitleData;
struct CharaMst;
struct CostumeMst;
struct TitleMst;

// The shared popups that announce what the player has just won. Each calls back once it has closed.

class SceneObject;

namespace NewCostumeUI {
/// The popup on `popup` is the one that the calls below open.
void SetInstance(const Ref<SceneObject>& popup);
/// It is number `index`, from 0, of `count` that are shown in turn.
void Open(const Ptr<CostumeData>& costume, int index, int count, Action<> onCompleted);
void Open(const Ptr<CharaMst>& chara, const Ptr<CostumeMst>& costume, int index, int count,
          Action<> onCompleted);
} // namespace NewCostumeUI

namespace NewCostumeMultiUI {
void SetInstance(const Ref<SceneObject>& popup);
void Open(const PtrList<CostumeData>& costumes, Action<> onCompleted);
} // namespace NewCostumeMultiUI

/// A title that was gained or, without `isAdd`, lost. An unknown one is passed over.
namespace NewTitleUI {
void SetInstance(const Ref<SceneObject>& popup);
void Open(bool isAdd, const Ptr<TitleMst>& title, Action<> onCompleted);
void Open(bool isAdd, const Ptr<TitleData>& title, Action<> onCompleted);
void Open(bool isAdd, u32 titleId, Action<> onCompleted);
/// One after another.
void Open(bool isAdd, const List<u32>& titleIds, Action<> onCompleted);
} // namespace NewTitleUI

} // namespace kelm
