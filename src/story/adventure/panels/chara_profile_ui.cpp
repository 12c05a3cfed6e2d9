#include "story/adventure/panels/chara_profile_ui.h"

#include "content/bundles/loader.h"
#include "core/dictionary.h"
#include "core/task.h"
#include "master/charas/chara_clothes.h"
#include "platform/render/texture.h"
#include "story/adventure/panels/message_ui.h"
#include "story/adventure/stage/background_manager.h"
#include "story/adventure/stage/resource_loader.h"
#include "ui/buttons/button_event.h"
#include "ui/idols/standing_character.h"

namespace kelm::adventure {

KELM_COMPONENT(CharaProfileUI)

namespace {

/// Seconds: the story's own interface makes way and comes back, and the presentation fades out.
constexpr float MAKE_WAY = 0.25f, HIDE = 0.3f;
/// The name fades in for longer than it grows.
constexpr float NAME_FADE_EXTRA = 0.25f;

/// Shared by every presentation until the story ends.
Dictionary<string, Ptr<Texture>> textures;

} // namespace

void CharaProfileUI::LoadTextures(const List<Ptr<CharaProfileMst>>& profiles,
                                  Action<Ptr<CharaProfileMst>, Ptr<Texture>, Ptr<Texture>> onLoaded,
                                  Action<> onCompleted) {
    const auto load = [onLoaded](const Ptr<CharaProfileMst>& profile, const Action<>& next) {
        LoadTexture(*profile, [=](const Ptr<Texture>& body, const Ptr<Texture>& name) {
            if (onLoaded) onLoaded(profile, body, name);
            next();
        });
    };
    MultiTask::Play(profiles, load, std::move(onCompleted));
}

void CharaProfileUI::LoadTexture(const CharaProfileMst& profile, OnTextures onLoaded) {
    const Ptr<CharaClothesMst> clothes = CharaClothesTable::Find(profile.CharaImageId, profile.ClothesName);
    if (!clothes) return onLoaded(nullptr, nullptr);
    auto pair = std::make_shared<std::pair<Ptr<Texture>, Ptr<Texture>>>();
    MultiTask task;
    task.Add([pair, path = StandingCharacterUI::GetLoadPath(*clothes)](Action<> next) {
        LoadTexture(path, [pair, next](const Ptr<Texture>& texture) {
            pair->first = texture;
            next();
        });
    });
    task.Add([pair, path = ProfileNameUI::GetNameTexPath(clothes->CharaId)](Action<> next) {
        LoadTexture(path, [pair, next](const Ptr<Texture>& texture) {
            pair->second = texture;
            next();
        });
    });
    task.Play([pair, onLoaded] { onLoaded(pair->first, pair->second); });
}

void CharaProfileUI::LoadTexture(const string& path, Action<Ptr<Texture>> onLoaded) {
    if (const Ptr<Texture> cached = GetOrDefault(textures, path)) return onLoaded(cached);
    Loader::LoadWithDownloadErrorDialog<Texture>(path, [path, onLoaded](const Ptr<Texture>& texture) {
        if (texture) textures[path] = texture;
        onLoaded(texture);
    });
}

void CharaProfileUI::Clear() {
    textures.clear();
}

Finish CharaProfileUI::Play(const Cue& cue, u32 profileId) {
    const Ptr<CharaProfileMst> profile = CharaProfileTable::FindAtCharaProfileId(profileId);
    if (cue.isSkip || profileId == 0 || !profile) return cue.End();
    Play(profile, cue.onEnded);
    return {};
}

void CharaProfileUI::Play(const Ptr<CharaProfileMst>& profile, Action<> onCompleted) {
    if (!profile) return onCompleted();
    Cleanup();
    m_onCompleted = std::move(onCompleted);

    SingleTask task;
    // The preload has cached the pictures, which then come inside the call; others are loaded now.
    task.Add(Weak(this, [this, profile](Action<> next) {
        LoadTexture(*profile,
                    Weak(this, [this, profile, next](const Ptr<Texture>& body, const Ptr<Texture>& name) {
                        Setup(*profile, body, name);
                        next();
                    }));
    }));
    task.Add(Weak(this, [this](Action<> next) { m_animation = Enter().OnComplete(next); }));
    task.Add(Weak(this, [this](Action<> next) { PlayVoice(next); }));
    task.Add(Weak(this, [this, profile](Action<> next) { ShowMessage(profile->Message, next); }));
    task.Add(Weak(this, &CharaProfileUI::WaitForTap));
    task.Add(Weak(this, [this](Action<> next) { m_animation = Leave().OnComplete(next); }));
    task.Play(Weak(this, &CharaProfileUI::Cleanup));
}

void CharaProfileUI::Setup(const CharaProfileMst& profile, const Ptr<Texture>& body,
                           const Ptr<Texture>& name) {
    m_root->SetActive(true);
    SetMainBG(m_backgrounds->MainTex());
    m_presentation->SetAlpha(1);
    for (const Ref<Widget>& widget : {m_backdrop, m_chara.widget, Ref<Widget>(m_nameTextureUI)})
        widget->SetAlpha(0);
    for (const Slider& slider : {m_chara, m_nameWindow, m_messageWindow})
        slider.widget->SetLocalPosition(slider.from);

    const Ptr<CharaClothesMst> clothes = CharaClothesTable::Find(profile.CharaImageId, profile.ClothesName);
    m_figure->SetActive(bool(clothes));
    m_nameTextureUI->SetTexture(name);
    if (!clothes) return;
    m_figure->Init(clothes, body);
    m_figure->SetExpression(profile.ExpressionName);
}

Tween CharaProfileUI::Fade(const Ref<Widget>& widget, float from, float to, float seconds) {
    return Tweens::To(Weak(widget, &Widget::SetAlpha), from, to, seconds).SetEase(Ease::Linear);
}

Tween CharaProfileUI::Slide(const Slider& slider, float seconds) {
    return Glide(this, seconds, [slider](float share) {
        slider.widget->SetLocalPosition(glm::mix(slider.from, slider.to, share));
    });
}

Tween CharaProfileUI::Enter() {
    return Tweens::Sequence()
        .Append(Fade(m_baseUI, 1, 0, MAKE_WAY))
        .Append(Fade(m_backdrop, 0, 1, m_bgFadeInDuration))
        .Append(Slide(m_chara, m_charaSlideInDuration))
        .Join(Fade(m_chara.widget, 0, 1, m_charaFadeInDuration))
        .Append(Slide(m_nameWindow, m_windowSlideInDuration))
        .Append(Slide(m_messageWindow, m_windowSlideInDuration))
        .Append(Fade(m_nameTextureUI, 0, 1, m_nameFadeInDuration + NAME_FADE_EXTRA).SetEase(Ease::InQuad))
        .Join(Glide(this, m_nameFadeInDuration,
                    [this](float share) { m_nameTextureUI->SetLocalScale(Vec3(share)); }));
}

void CharaProfileUI::PlayVoice(Action<> onCompleted) {
    onCompleted(); // a profile's voice columns are not played
}

void CharaProfileUI::ShowMessage(const string& message, Action<> onCompleted) {
    m_onTap.push_back(Weak(m_messageWriteEffect, &MessageWriteEffect::Finish));
    m_messageWriteEffect->Play(message, false, std::move(onCompleted));
}

void CharaProfileUI::WaitForTap(Action<> onTapped) {
    m_onTap.push_back(std::move(onTapped));
}

void CharaProfileUI::OnTap() {
    for (const Action<>& tap : std::exchange(m_onTap, {})) tap();
}

Tween CharaProfileUI::Leave() {
    return Tweens::Sequence().Append(Fade(m_presentation, 1, 0, HIDE)).Append(Fade(m_baseUI, 0, 1, MAKE_WAY));
}

void CharaProfileUI::SetMainBG(Ptr<Texture> texture) {
    m_mainBackgroundUI->SetActive(bool(texture));
    m_mainBackgroundUI->SetTexture(std::move(texture));
}

void CharaProfileUI::Cleanup() {
    m_animation.Kill();
    m_hitUI->mReleased = Weak(this, &CharaProfileUI::OnTap);
    m_onTap.clear();
    m_messageWriteEffect->Clear();
    SetMainBG(nullptr);
    m_baseUI->SetAlpha(1);
    m_root->SetActive(false);
    m_onCompleted.Take()();
}

} // namespace kelm::adventure
