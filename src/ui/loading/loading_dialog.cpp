#include "ui/loading/loading_dialog.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "core/task.h"
#include "master/player/const.h"
#include "master/player/topic.h"
#include "master/texts/system_text.h"
#include "master/texts/tips.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/images/loaded_image.h"
#include "ui/shared_instance.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_topic_data.h"

namespace kelm {

namespace {

bool isPlaying = false;

bool DrawChance(CONST_ID percent) {
    return std::cmp_less(Random::Range(0, 100), GetValue(percent));
}

} // namespace

/// One tip out of those that the player's level has reached. With a picture it shows those that have one;
/// without, the others, and a tap turns to the next.
class TipsUI : public CachableBehaviour {
public:
    void Play() {
        m_list = OrderByShuffle(FindAll(TipsTable::List(), [&](const Ptr<TipsMst>& tip) {
            return tip->ReleaseLevel <= MngPlayerData::Level() && tip->IsTextOnly() == !m_imageUI;
        }));
        if (m_buttonUI) m_buttonUI->mReleased = Weak(this, [this] { UpdateMessage(m_index + 1); });
        UpdateMessage(0);
    }

    void Dispose() {
        if (m_imageUI) m_imageUI->Dispose();
    }

private:
    void UpdateMessage(int index) {
        if (m_list.empty()) return;
        m_index = index % m_list.Count();
        const TipsMst& tip = *m_list[m_index];
        m_titleLabelUI->SetText(tip.Title);
        m_messageLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_BLUE, tip.Message);
        if (m_imageUI) m_imageUI->Show(tip.TexturePath());
    }

    Ref<Label> m_titleLabelUI, m_messageLabelUI;
    OptionalRef<UILoadedImage> m_imageUI;
    OptionalRef<UIButtonEvent> m_buttonUI;
    PtrList<TipsMst> m_list;
    int m_index = 0;
    KELM_FIELDS(m_titleLabelUI, m_messageLabelUI, m_imageUI, m_buttonUI)
};

class TipsOverlay : public CachableBehaviour, public SharedInstance<TipsOverlay> {
public:
    void Play(bool isTextOnly) {
        SetActive(true);
        m_textTipsUI->SetActive(isTextOnly);
        m_imageTipsUI->SetActive(!isTextOnly);
        (isTextOnly ? m_textTipsUI : m_imageTipsUI)->Play();
    }

    void Stop() {
        SetActive(false);
        m_imageTipsUI->Dispose();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::TIPS);
    }

private:
    Ref<TipsUI> m_textTipsUI, m_imageTipsUI;
    KELM_FIELDS(m_textTipsUI, m_imageTipsUI)
};

class TopicOverlay : public CachableBehaviour, public SharedInstance<TopicOverlay> {
public:
    void Play(const TopicMst& topic) {
        SetActive(true);
        m_titleLabelUI->SetText(topic.TopicName);
        m_imageUI->Show(topic.TexturePath());
    }

    void Stop() {
        SetActive(false);
        m_imageUI->Dispose();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::TOPIC);
    }

private:
    Ref<Label> m_titleLabelUI;
    Ref<UILoadedImage> m_imageUI;
    KELM_FIELDS(m_titleLabelUI, m_imageUI)
};

KELM_COMPONENT(TipsUI)
KELM_COMPONENT(TipsOverlay)
KELM_COMPONENT(TopicOverlay)

void LoadingDialogUI::Play(Action<> onCompleted) {
    if (std::exchange(isPlaying, true)) return onCompleted();
    const bool isTipsDrawn = DrawChance(CONST_ID::TIPS_RATE);
    const LOADING_DIALOG_TYPE type = KelmUtils::LoadingDialogType();
    const bool isTips = type == LOADING_DIALOG_TYPE::NONE ? isTipsDrawn : type != LOADING_DIALOG_TYPE::TOPIC;
    isTips ? TipsDialogUI::Play(onCompleted) : MngTopicData::Play(std::move(onCompleted));
}

void LoadingDialogUI::Stop(Action<> onCompleted) {
    isPlaying = false;
    TipsDialogUI::Stop();
    MngTopicData::Stop(std::move(onCompleted));
}

bool LoadingDialogUI::IsPlaying() {
    return isPlaying;
}

void LoadingDialogUI::Clear() {
    isPlaying = false;
}

void TipsDialogUI::Play(const Action<>& onCompleted) {
    const bool isTextDrawn = DrawChance(CONST_ID::TIPS_TEXT_ONLY_RATE);
    const LOADING_DIALOG_TYPE type = KelmUtils::LoadingDialogType();
    PlayImpl(type == LOADING_DIALOG_TYPE::TIPS_TEXT ||
                 (isTextDrawn && type != LOADING_DIALOG_TYPE::TIPS_IMAGE),
             onCompleted);
}

void TipsDialogUI::PlayImpl(bool isTextOnly, const Action<>& onCompleted) {
    if (const auto overlay = TipsOverlay::Instance()) overlay->Play(isTextOnly);
    onCompleted();
}

void TipsDialogUI::Stop(const Action<>& onCompleted) {
    if (const auto overlay = TipsOverlay::Instance()) overlay->Stop();
    onCompleted();
}

void TopicDialogUI::Play(const Ptr<TopicMst>& topic, const Action<>& onCompleted) {
    if (const auto overlay = TopicOverlay::Instance()) overlay->Play(*topic);
    onCompleted();
}

void TopicDialogUI::Stop(const Action<>& onCompleted) {
    if (const auto overlay = TopicOverlay::Instance()) overlay->Stop();
    onCompleted();
}

} // namespace kelm
