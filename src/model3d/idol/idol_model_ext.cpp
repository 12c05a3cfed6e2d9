/*
 * Turns costume parts into work on idols: a COSTUME_TYPE and its costume record become a model id,
 * a call on the creator or a bone. A menu scene reads the ids of all four parts at once and gives
 * them to the manager as one parameter. Dressing from a card is a chain of steps through
 * ChangeCostumeAtCostumeData, so a step that does not report its end holds up those behind it. No
 * state is kept here.
 */
#include "model3d/idol/idol_model_ext.h"

#include "core/task.h"
#include "platform/assets/assets.h"
#include "userdata/cards/card_interfaces.h"
#include "userdata/cards/costume_data.h"

namespace kelm {

void IdolModelManagerExt::CreateForMenuScene(IdolModelManager& manager, const IHaveCostumeData& data,
                                             bool isEnableDispFlag, Action<> onCompleted,
                                             IdolModelManager::ModelCallback onCompletedBuild) {
    using enum COSTUME_TYPE;
    // The body is exempt from the display flag. With the flag set, HEAD goes through
    // GetCostumeDataIfVisible and BODY still through GetCostumeData; with it clear, all four parts
    // use GetCostumeData.
    const auto modelId = [&](COSTUME_TYPE part) {
        const bool mayBeHidden = isEnableDispFlag && part != BODY;
        return GetModelIdIfNotNull(mayBeHidden ? data.GetCostumeDataIfVisible(part)
                                               : data.GetCostumeData(part));
    };
    const auto parameter =
        New<IdolModelCreateParameter>(1, IdolModelMode::CostumeEdit, data.CharaMst(), Vec3(0), modelId(BODY),
                                      modelId(HEAD), modelId(FACE), modelId(BACK), 0);
    const auto onReady = [onCompleted] {
        Assets::UnloadUnused();
        onCompleted();
    };
    manager.CreateForCostumeEditScene({parameter}, Weak(&manager, onReady), std::move(onCompletedBuild));
}

void IdolModelCreatorExt::ChangeCostumeAtCostumeData(IdolModelCreator& creator, COSTUME_TYPE costumeType,
                                                     const Ptr<CostumeData>& costumeData,
                                                     Action<> onCompleted) {
    using enum COSTUME_TYPE;
    const Action<> onEnded = Weak(&creator, [onCompleted] { onCompleted(); });
    if (costumeData) {
        const u32 modelId = costumeData->ModelId();
        switch (costumeType) {
        case BODY: return creator.ChangeCostume(modelId, onEnded);
        case HEAD: return creator.ChangeHeadAccessory(modelId, onEnded);
        case FACE: return creator.ChangeFaceAccessory(modelId, onEnded);
        case BACK: return creator.ChangeBackAccessory(modelId, onEnded);
        default: return;
        }
    }
    // Only a null costume gets here, because the switch above returns in its default case too.
    switch (costumeType) {
    // She keeps her body, and the screen that asked goes on.
    case BODY: return onEnded();
    case HEAD: return creator.DetachHeadAccessory(onEnded);
    case FACE: return creator.DetachFaceAccessory(onEnded);
    case BACK: return creator.DetachBackAccessory(onEnded);
    default: return;
    }
}

void IdolModelCreatorExt::ChangeCostumeAtCardData(IdolModelCreator& creator,
                                                  const Ptr<IHaveCostumeData>& cardData,
                                                  Action<> onCompleted) {
    const Ref<IdolModelCreator> owner = &creator;
    // A part's record is read when its step starts: the accessories are those the card has once her body is
    // on.
    const auto change = [&](COSTUME_TYPE part) -> Step {
        // The step holds its own copies of owner, part and cardData, as it may run after this
        // function has returned and its locals are gone.
        return Weak(owner, [owner, part, cardData](Action<> next) {
            ChangeCostumeAtCostumeData(*owner, part, cardData->GetCostumeData(part), next);
        });
    };
    // Put together now but played in the second step, after the body step has called next.
    const auto accessories = New<MultiTask>(std::initializer_list<Step>{
        change(COSTUME_TYPE::HEAD), change(COSTUME_TYPE::FACE), change(COSTUME_TYPE::BACK)});
    SingleTask task;
    task.Add("body", change(COSTUME_TYPE::BODY));
    task.Add("accessories", [accessories](Action<> next) { accessories->Play(next); });
    task.Play("dress as the card", std::move(onCompleted));
}

void IdolModelCreatorExt::SetVisiblityOfAccessory(IdolModelCreator& creator, COSTUME_TYPE costumeType,
                                                  bool isVisible) {
    switch (costumeType) {
    case COSTUME_TYPE::HEAD: return creator.SetVisiblityOfHeadAccessory(isVisible);
    case COSTUME_TYPE::FACE: return creator.SetVisiblityOfFaceAccessory(isVisible);
    case COSTUME_TYPE::BACK: return creator.SetVisiblityOfBackAccessory(isVisible);
    default: return;
    }
}

void IdolModelCreatorExt::SetVisiblityOfAccessory(IdolModelCreator& creator, COSTUME_TYPE costumeType,
                                                  const IHaveCostumeData& cardData) {
    // An id of 0 counts as no costume, and such a part keeps the visibility it has. BODY passes
    // through to the overload above and ends in its default case.
    if (GetCostumeIdIfNotNull(cardData.GetCostumeData(costumeType)) != 0)
        SetVisiblityOfAccessory(creator, costumeType, cardData.IsVisibleCostume(costumeType));
}

namespace {
/// Where the menus point at a part of the outfit: its own bone, but for the back piece the upper back, above
/// the bone that it hangs on.
IdolBone::Type WornAt(COSTUME_TYPE costumeType) {
    return costumeType == COSTUME_TYPE::BACK ? IdolBone::Type::Spine2
                                             : CostumeTypeExt::ToIdolBoneType(costumeType);
}
} // namespace

Ref<IdolModel> IdolModelExt::FindAtPositionType(const List<Ref<IdolModel>>& idolModels, POSITION_TYPE type) {
    // Positions count from 1 and the list from 0: a type of value 2 reads index 1, and NONE reads
    // index 5, so a list of five gives nullptr. The place in the list decides, not the model, so
    // the list must be in position order without gaps.
    const int position =
        type == POSITION_TYPE::NONE ? IdolModelCreateParameter::SUPPORTER_POSITION : static_cast<int>(type);
    return idolModels.HasIndex(position - 1) ? idolModels[position - 1] : nullptr;
}

Ref<Transform> IdolModelExt::GetBone(const IdolModel& idolModel, COSTUME_TYPE costumeType,
                                     bool includeInactive) {
    return idolModel.GetBone(WornAt(costumeType), includeInactive);
}

Vec3 IdolModelExt::GetBonePosition(const IdolModel& idolModel, COSTUME_TYPE costumeType,
                                   bool includeInactive) {
    // The position is read straight from the result, so the bone must exist under the given
    // includeInactive setting.
    return GetBone(idolModel, costumeType, includeInactive)->Position();
}

} // namespace kelm
