/*
 * Builds one idol and has her dance as soon as her model is ready. OnBegin puts the work off to
 * the end of the frame, and Create queues her model together with the whole motion list. The dance
 * starts in the completion callback, because there is no model to animate before that.
 */
#include "core/names/animator_names.h"
#include "core/scene/cachable_behaviour.h"
#include "master/charas/chara.h"
#include "model3d/idol/idol_model_manager.h"

namespace kelm {

/// An idol who dances between the gallery's backdrop and its widgets.
class GalleryDancer : public CachableBehaviour {
protected:
    void OnBegin() override {
        CallWaitForEndOfFrame([this] { Create(); }); // the gallery has loaded the tables by then
    }

private:
    void Create() {
        constexpr u32 CHARA = 1, COSTUME = 111, DANCE = 101;
        const Ptr<CharaMotionMst> dance = CharaMotionTable::FindAtMotionId(DANCE);
        m_idols->CreateLoadList(
            {New<IdolModelCreateParameter>(1, IdolModelMode::Home, CharaTable::FindAtCharaId(CHARA), Vec3(0),
                                           COSTUME, 0, 0, 0, 1)},
            CharaMotionTable::List());
        m_idols->LoadAndCreate(IdolModelCreator::Mode::OnceBuild, Weak(this, [this, dance] {
                                   // The load list held a single parameter, so the model at index
                                   // 0 is hers.
                                   const Ref<IdolModel> idol = m_idols->GetIdolModels().value().at(0);
                                   idol->ApplyMainMotion(dance);
                                   idol->PlayAnimation(AnimatorHash::MainState, 0.3f, true);
                               }));
    }

    Ref<IdolModelManager> m_idols;

    KELM_FIELDS(m_idols)
};
KELM_COMPONENT(GalleryDancer)

} // namespace kelm
