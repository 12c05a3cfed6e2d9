/*
 * Chooses between a tip and a topic for the time of a load, and draws the topic overlay itself.
 * LoadingDialogUI::Play hands the choice to TipsDialogUI or MngTopicData, and one file-wide flag,
 * isPlaying, turns further calls away until Stop or Clear lowers it. TopicDialogUI registers
 * itself on creation, and its static Play and Stop reach it through that registration.
 */
#include "ui/loading/loading_dialog.h"

#include "ui/loading/tips_dialog.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/loader.h"
#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "core/task.h"
#include "master/player/const.h"
#include "master/player/topic.h"
#include "master/texts/system_text.h"
#include "master/texts/tips.h"
#include "platform/render/texture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/buttons/button_event.h"
#include "ui/images/loaded_image.h"
#include "ui/shared_instance.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_topic_data.h"

namespace kelm {

namespace {

bool isPlaying = false;

// Strictly less: at 30 percent a draw of 29 succeeds and 30 fails, and at 0 none succeeds.
bool DrawChance(CONST_ID percent) {
    return std::cmp_less(Random::Range(0, 100), GetValue(percent));
}

} // namespace

KELM_COMPONENT(TopicDialogUI)

void LoadingDialogUI::Play(Action<> onCompleted) {
    if (std::exchange(isPlaying, true)) return onCompleted();
    const bool isTipsDrawn = DrawChance(CONST_ID::TIPS_RATE);
    const LOADING_DIALOG_TYPE type = KelmUtils::LoadingDialogType();
    // NONE leaves it to the draw; any other type overrides it, so TIPS_IMAGE gives a tip even when
    // the draw failed, and TOPIC gives a topic even when it succeeded.
    const bool isTips = type == LOADING_DIALOG_TYPE::NONE ? isTipsDrawn : type != LOADING_DIALOG_TYPE::TOPIC;
    isTips ? TipsDialogUI::Play(onCompleted) : MngTopicData::Play(std::move(onCompleted));
}

void LoadingDialogUI::Stop(Action<> onCompleted) {
    isPlaying = false;
    // Nothing records which kind was played, so both are stopped.
    MultiTask task{[](Action<> next) { TipsDialogUI::Stop(next); },
                   [](Action<> next) { MngTopicData::Stop(std::move(next)); }};
    task.Play(std::move(onCompleted));
}

bool LoadingDialogUI::IsPlaying() {
    return isPlaying;
}

void LoadingDialogUI::Clear() {
    isPlaying = false;
}

void TopicDialogUI::OnCreate() {
    SetInstance(Ref<TopicDialogUI>(this));
    if (!std::exchange(m_isInit, true)) m_baseUI->SetActive(false);
}

void TopicDialogUI::Show(const TopicMst& topic) {
    m_baseUI->SetActive(true);
    m_titleLabelUI->SetText(topic.TopicName());
    m_path = topic.TexturePath();
    m_imageUI->SetTexture(nullptr);
    m_loadingIconUI->SetIsLoading(true);
    Loader::Load<Texture>(this, m_path, Weak(this, [this, path = m_path](const Ptr<Texture>& texture) {
                              // If topic B is shown while A's picture loads, A's path no longer
                              // equals m_path and its picture is dropped. While IsSkipLoad is set,
                              // the icon goes on loading.
                              if (m_path != path || UILoadingIcon::IsSkipLoad) return;
                              m_loadingIconUI->SetIsLoading(false);
                              m_imageUI->SetTexture(texture);
                          }));
}

void TopicDialogUI::Hide() {
    m_baseUI->SetActive(false);
    // The picture lets go of its texture before the topics' bundles are unloaded.
    m_imageUI->SetTexture(nullptr);
    AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::TOPIC);
}

void TopicDialogUI::Play(const Ptr<TopicMst>& topic, const Action<>& onCompleted) {
    if (const Ref<TopicDialogUI>& dialog = RegisteredInstance()) dialog->Show(*topic);
    onCompleted();
}

void TopicDialogUI::Stop(const Action<>& onCompleted) {
    if (const Ref<TopicDialogUI>& dialog = RegisteredInstance()) dialog->Hide();
    onCompleted();
}

} // namespace kelm
