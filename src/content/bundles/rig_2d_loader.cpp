#include "content/bundles/rig_2d_loader.h"

#include "content/bundles/loader.h"
#include "core/task.h"
#include "master/charas/chara.h"
#include "platform/scene/layout.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm {

KELM_COMPONENT(Rig2DLoader)

Ptr<NewRig2DData> Rig2DLoader::FindAtCharaId(u32 charaId) const {
    const auto found = m_list.find(charaId);
    return found == m_list.end() ? nullptr : found->second;
}

void Rig2DLoader::LoadFromFilename(const Ptr<CharaMst>& chara, Action<Ptr<NewRig2DData>> onCompleted) {
    if (const Ptr<NewRig2DData> data = FindAtCharaId(chara->CharaId())) return onCompleted(data);
    // Bound to this loader's scene object: a figure that arrives once it is gone is dropped.
    Loader::LoadWithDownloadErrorDialog<Layout>(GetSceneObject(), chara->Rig2DPath(),
                                                Weak(this, [=, this](const Ptr<Layout>& asset) {
                                                    const auto data = New<NewRig2DData>(asset);
                                                    m_list.emplace(chara->CharaId(), data);
                                                    onCompleted(data);
                                                }));
}

void Rig2DLoader::LoadFromMainDeckData(Action<> onCompleted) {
    const auto loadOne = [self = Ref(this)](const Ptr<CardData>& card, Action<> next) {
        if (!card) return next(); // An empty slot of the deck.
        self->LoadFromFilename(card->CharaMst(), [next](const Ptr<NewRig2DData>&) { next(); });
    };
    SingleTask::Play(MngDeckData::MainDeckData()->CardList(), loadOne, onCompleted);
}

} // namespace kelm
