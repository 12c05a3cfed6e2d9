/*
 * Plays one profile presentation as a chain of steps, each of which hands on by calling the action
 * it was given: set up, enter, write the message, wait for a tap, fade out, report. The current
 * row, the latest tween, the queued taps and the caller's callback live in members, so that
 * `Cleanup` can reach them from outside the chain. Pictures go through one static cache, which a
 * call to `LoadTextures` can fill beforehand.
 */
#include "story/adventure/panels/chara_profile_ui.h"

#include "content/bundles/loader.h"
#include "core/dictionary.h"
#include "core/task.h"
#include "master/charas/chara_clothes.h"
#include "platform/render/texture.h"
#include "story/adventure/panels/message_ui.h"
#include "story/adventure/stage/object_base.h"
#include "story/adventure/stage/resource_loader.h"
#include "ui/buttons/button_event.h"
#include "ui/idols/standing_character.h"

namespace kelm::adventure {

KELM_COMPONENT(CharaProfileUI)

namespace {

/// Seconds: the story's own interface makes way and comes back, and the presentation fades out.
constexpr float HIDE = 0.3f;

/// Shared by every presentation until the story ends.
Dictionary<string, Ptr<Texture>> textures;

} // namespace

void CharaProfileUI::LoadTextures(const List<Ptr<CharaProfileMst>>& profiles,
                                  Action<Ptr<CharaProfileMst>, Ptr<Texture>, Ptr<Texture>> onLoaded,
                                  Action<> onCompleted) {
    const auto load = [onLoaded](const Ptr<CharaProfileMst>& profile, const Action<>& next) {
        LoadTexture(*profile, [=](const Ptr<Texture>& body, const Ptr<Texture>& name) {
            // The row is handed over before `next`, so `onCompleted` cannot run ahead of the last
            // pair.
            if (onLoaded) onLoaded(profile, body, name);
            next();
        });
    };
    MultiTask::Play(profiles, load, std::move(onCompleted));
}

void CharaProfileUI::LoadTexture(const CharaProfileMst& profile, OnTextures onLoaded) {
    const Ptr<CharaClothesMst> clothes =
        CharaClothesTable::Find(profile.CharaImageId(), profile.ClothesName());
    if (!clothes) return onLoaded(nullptr, nullptr);
    // The two loads may finish in either order and after this call has returned. Each fills its
    // own half of this shared pair, so the body and the name cannot change places.
    auto pair = std::make_shared<std::pair<Ptr<Texture>, Ptr<Texture>>>();
    MultiTask task;
    task.Add([pair, path = StandingCharacterUI::GetLoadPath(*clothes)](Action<> next) {
        LoadTexture(path, [pair, next](const Ptr<Texture>& texture) {
            pair->first = texture;
            next();
        });
    });
    task.Add([pair, path = ProfileNameUI::GetNameTexPath(clothes->CharaId())](Action<> next) {
        LoadTexture(path, [pair, next](const Ptr<Texture>& texture) {
            pair->second = texture;
            next();
        });
    });
    // Runs once both steps have called `next`. A picture that is never called back therefore holds
    // up the pair, and with it whatever step is waiting for it.
    task.Play([pair, onLoaded] { onLoaded(pair->first, pair->second); });
}

void CharaProfileUI::LoadTexture(const string& path, Action<Ptr<Texture>> onLoaded) {
    if (const Ptr<Texture> cached = GetOrDefault(textures, path)) return onLoaded(cached);
    Loader::LoadWithDownloadErrorDialog<Texture>(path, [path, onLoaded](const Ptr<Texture>& texture) {
        // An empty result is passed on but not stored, so a later request for the same path loads
        // again.
        if (texture) textures[path] = texture;
        onLoaded(texture);
    });
}

void CharaProfileUI::Clear() {
    textures.clear();
}

void CharaProfileUI::OnCreate() {
    Init();
    RegisterEvent();
    SetMainBG(nullptr);
    m_baseUI->SetActive(false);
    // This has to follow `Init`, which has just switched the letterbox on.
    m_letterBoxUI->SetActive(false);
}

void CharaProfileUI::Init() {
    m_letterBoxUI->SetActive(true);
    m_profileBackgroundUI->Init();
    m_profileCharaUI->Init();
    m_profileNameUI->Init();
    m_profileMessageUI->Init();
    m_baseAnimationUI->SetAlpha(1);
    // A tap callback left from an earlier presentation would otherwise run on the first tap of the
    // next one.
    m_onTap.clear();
}

void CharaProfileUI::RegisterEvent() {
    // Bound once; what a tap does is changed through the queue in `m_onTap`, not by binding the
    // button again.
    m_hitUI->mReleased = Weak(this, &CharaProfileUI::OnTap);
}

void CharaProfileUI::Play(u32 profileId, Action<> onCompleted) {
    const Ptr<CharaProfileMst> profile = CharaProfileTable::FindAtCharaProfileId(profileId);
    if (!profile) return onCompleted();
    Play(profile, std::move(onCompleted));
}

void CharaProfileUI::Play(const Ptr<CharaProfileMst>& profile, Action<> onCompleted) {
    if (!profile) return onCompleted();
    // Kept for the later steps: `Setup` reads the pictures' keys from it and `ShowMessage` the
    // text.
    m_mst = profile;
    // The panel is hidden before the caller hears of the end, so a callback that starts the next
    // presentation at once is not hidden by this one.
    m_onCompleted = Weak(this, [this, onCompleted = std::move(onCompleted)] {
        m_baseUI->SetActive(false);
        m_letterBoxUI->SetActive(false);
        onCompleted();
    });
    m_baseUI->SetActive(true);

    SingleTask task;
    task.Add(Weak(this, &CharaProfileUI::Setup));
    // The tween's completion is what moves the chain on. It is kept in a member because `Cleanup`
    // must be able to kill it halfway.
    task.Add(Weak(this, [this](Action<> next) { m_animation = Show().OnComplete(next); }));
    task.Add(Weak(this, &CharaProfileUI::PlayMessage));
    task.Add(Weak(this, [this](Action<> next) { m_animation = Hide().OnComplete(next); }));
    task.Play(Weak(this, &CharaProfileUI::OnComplted));
}

void CharaProfileUI::Setup(Action<> onCompleted) {
    Init();
    // The preload has cached the pictures, which then come inside the call; others are loaded now.
    LoadTexture(*m_mst, Weak(this, [this, onCompleted](const Ptr<Texture>& body, const Ptr<Texture>& name) {
        const CharaProfileMst& profile = *m_mst;
        m_profileCharaUI->Setup(CharaClothesTable::Find(profile.CharaImageId(), profile.ClothesName()),
                                profile.ExpressionName(), body);
        m_profileNameUI->Setup(profile.CharaImageId(), name);
        onCompleted();
    }));
}

Tween CharaProfileUI::Show() {
    return Tweens::Sequence()
        .Append(m_profileBackgroundUI->Show())
        .Append(m_profileCharaUI->Show())
        .Append(m_profileNameUI->ShowWindow())
        .Append(m_profileMessageUI->ShowWindow())
        .Append(m_profileNameUI->ShowName());
}

void CharaProfileUI::PlayMessage(Action<> onCompleted) {
    SingleTask task;
    task.Add(Weak(this, &CharaProfileUI::PlayVoice));
    task.Add(Weak(this, &CharaProfileUI::ShowMessage));
    task.Add(Weak(this, &CharaProfileUI::WaitForTap));
    task.Play(std::move(onCompleted));
}

void CharaProfileUI::PlayVoice(Action<> onCompleted) {
    onCompleted(); // a profile's voice columns are not played
}

void CharaProfileUI::ShowMessage(Action<> onCompleted) {
    // Queued before the writing starts, so that a tap finds it from the first letter on. If the
    // message finishes untouched, this entry stays in the queue and runs together with the one
    // from `WaitForTap`, on the same tap.
    m_onTap.push_back(Weak(m_profileMessageUI, &ProfileMessageUI::SkipMessage));
    m_profileMessageUI->ShowMessage(m_mst->Message(), std::move(onCompleted));
}

void CharaProfileUI::WaitForTap(Action<> onTapped) {
    m_onTap.push_back(std::move(onTapped));
}

void CharaProfileUI::OnTap() {
    // The queue is swapped for an empty one before anything runs, because a callback may add to
    // it. A tap during the writing runs `SkipMessage`; if that ends the step inside the call,
    // `WaitForTap` puts its entry into the new queue, so it takes a second tap to close the
    // message.
    for (const Action<>& tap : std::exchange(m_onTap, {})) tap();
}

Tween CharaProfileUI::Hide() {
    // Only the alpha of the whole is lowered, and the parts stay as they are; the next `Init` puts
    // the alpha back to 1.
    return m_baseAnimationUI->SetAlpha(0, HIDE, Ease::Linear);
}

void CharaProfileUI::OnComplted() {
    // Taken out of the member before it runs, so a new end stored by the callback itself is kept.
    m_onCompleted.Take()();
}

void CharaProfileUI::SetMainBG(Ptr<Texture> texture) {
    // The test comes before the move in the next line, which may leave `texture` empty.
    m_mainBackgroundUI->SetActive(bool(texture));
    m_mainBackgroundUI->SetTexture(std::move(texture));
}

void CharaProfileUI::Cleanup() {
    // Killed first, so that a running tween does not go on changing the parts that `Init` resets.
    // `Init` also empties the tap queue, so a step waiting for a tap does not continue.
    m_animation.Kill();
    Init();
    OnComplted();
    SetMainBG(nullptr);
    m_baseUI->SetActive(false);
    // Needed even when no presentation was running, since `Init` above shows the letterbox.
    m_letterBoxUI->SetActive(false);
}

} // namespace kelm::adventure
