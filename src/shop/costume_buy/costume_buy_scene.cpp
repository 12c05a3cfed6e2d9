/*
 * Lets the player choose a character and opens the line-up of costumes on sale for that character.
 * The offers for all characters are loaded once, from the door's record or by a fetch, and
 * filtered at each choice. The line-up is added on top of this scene, which stays loaded, slid
 * out, and slides in again through the callback it passes along.
 */
#include "doors/costume_buy_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "core/sequence.h"
#include "core/task.h"
#include "doors/shop_scene.h"
#include "master/charas/chara.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/buttons/button_event.h"
#include "ui/idols/chara_buttons.h"
#include "ui/layout/page_header.h"
#include "ui/slides/slide_ui.h"
#include "userdata/managers/mng_home_version_data.h"
#include "userdata/shop/shop_data.h"

namespace kelm {

namespace costume_buy {

class CostumeBuyScene : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        ThreeDBackgroundScene::Disable();
        SingleTask task;
        task.Add(Weak(this, [this](Action<> next) {
            // A waiting record is taken out of the door and saves the fetch. The fetch brings the
            // offers alone, so `m_onBack` stays as it was and, when empty, back leads to the shop.
            if (optional<CostumeBuySceneData> data = CostumeBuyDoor::door.TryTake()) {
                m_list = std::move(data->m_list);
                m_onBack = std::move(data->m_onBack);
                return next();
            }
            CostumeBuyDoor::Fetch(Weak(this, [this, next](const CostumeBuySceneData& data) {
                m_list = data.m_list;
                next();
            }));
        }));
        // The buttons are wired only after the offers have arrived, so a character cannot be
        // chosen while `m_list` is still unfilled.
        task.Play(Weak(this, [this, onCompleted] {
            m_backButtonUI->mReleased(Weak(this, [this] { DoOnReleasedBackButtonUI(); }));
            m_charaButtonUIList->mReleased = Weak(this, &CostumeBuyScene::OnReleasedCharaButtonUI);
            m_charaButtonUIList->SetDisp(false);
            onCompleted();
        }));
    }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        // Captures a copy of the callback, as `DoOnDestroy` clears the member.
        DoPreMove([onBack = m_onBack] { onBack ? onBack() : ShopDoor::Load(); });
        return true;
    }

    void DoPreMove(Action<> onCompleted) override {
        SingleTask task;
        task.Add(Weak(this, [this](Action<> next) { m_slideUI->PlaySlideOut(next); }));
        task.Add([](Action<> next) { MngHomeVersionData::UpdateCostumeLineupVersion(next); });
        task.Play(std::move(onCompleted));
    }

    void DoOnDestroy() override {
        CostumeBuyDoor::door.Release();
        m_onBack = {};
    }

    // A character without offers still opens the line-up, with an empty list.
    void OnReleasedCharaButtonUI(const Ptr<CharaMst>& chara) {
        const CostumeBuyLineupSceneData data{
            .m_charaMst = chara,
            .m_list =
                FindAll(m_list, [id = chara->CharaId()](
                                    const Ptr<ShopCostumeData>& offer) { return offer->CharaId() == id; }),
            .m_onBack = Weak(this, [this] { m_slideUI->PlaySlideIn(); })};
        // The line-up is loaded when the slide-out ends. By then this method has returned, so the
        // closure carries its own copy of `data`.
        m_slideUI->PlaySlideOut(
            Weak(this, [this, data] { CostumeBuyLineupDoor::LoadAdditive(GetSceneObject(), data); }));
    }

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<CharaButtonUIList> m_charaButtonUIList;
    Ref<SlideUIBase> m_slideUI;
    KELM_FIELDS(m_backButtonUI, m_charaButtonUIList, m_slideUI)

    PtrList<ShopCostumeData> m_list;
    Action<> m_onBack;
};

KELM_COMPONENT(CostumeBuyScene)

} // namespace costume_buy
} // namespace kelm
