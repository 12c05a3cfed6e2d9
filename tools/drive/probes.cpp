// Values that journeys check with `expect` because no screen shows them.

#include "driver.h"
#include "ui/buttons/gray_out.h"

#include "app/fade_manager.h"
#include "cards/costume_edit/touch_manager.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/kelm_utils.h"
#include "core/scene/component_utils.h"
#include "core/sequence.h"
#include "core/settings/config_manager.h"
#include "core/settings/mng_server_info.h"
#include "debug/profiler/measures.h"
#include "model3d/background/three_d_background_scene.h"
#include "model3d/idol/attachable_model.h"
#include "model3d/idol/idol_model.h"
#include "model3d/idol/idol_model_create_parameter.h"
#include "model3d/idol/part_loaders.h"
#include "platform/assets/assets.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "protocol/protocol.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/tab_button.h"
#include "ui/icons/costume_icon.h"
#include "ui/icons/notice_icon.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_player_data.h"
#include "vr/rig/gazer.h"

#include <malloc.h>

namespace kelm::drive {
namespace {

string HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return fmt::to_string((heap.uordblks + heap.hblkhd) / 1024);
}

/// Sound effects that loop, and so never end by themselves.
string LoopingSe() {
    return fmt::to_string(Count(MiddlewareSoundManager::Sources(SoundFileType::SE), [](const auto& source) {
        return source->IsLoop && source->Status() == SoundStatus::Playing;
    }));
}

/// The cue that the music plays, or none.
string Music() {
    for (const Ref<SoundSource>& source : MiddlewareSoundManager::Sources(SoundFileType::BGM))
        if (source->Status() == SoundStatus::Playing) return source->CueName;
    return "none";
}

/// The cue that a voice plays, or none.
string Voice() {
    for (const Ref<SoundSource>& source : MiddlewareSoundManager::Sources(SoundFileType::VOICE))
        if (source->Status() == SoundStatus::Playing) return source->CueName;
    return "none";
}

/// The last address handed to the browser, with a page of the local server's given by its path alone, since
/// its port changes from run to run.
string OpenedPage() {
    const string url = OpenedUrl();
    constexpr string_view local = "http://127.0.0.1:";
    return url.starts_with(local) ? url.substr(std::min(url.find('/', local.size()), url.size())) : url;
}

/// The uniq ids of the main cards, then of the under cards: "1,2,3,4,5/6,0,0,0,0".
string MainDeck() {
    const MainDeckData& deck = *MngDeckData::MainDeckData();
    return fmt::format("{}/{}", fmt::join(deck.CardUniqIdList(), ","),
                       fmt::join(deck.UnderCardUniqIdList(), ","));
}

/// The teleport point where the viewer of a VR scene stands, by its name in the song's layout.
string VrStanding() {
    const Ref<vr::Gazer> gazer = SceneObjectUtils::FindObjectOfType<vr::Gazer>();
    if (!gazer || !gazer->CurrentTeleporter()) return "none";
    return gazer->CurrentTeleporter()->GetSceneObject()->ParentObject()->Name();
}

/// "main unit" while the running course plays with the main unit's cards, in their order; else the course's
/// cards, by uniq id.
string CourseUnit() {
    const List<u64> members = Select(MngLessonData::Data()->MemberList(), &LessonMemberData::CardUniqId);
    if (members == MngDeckData::MainDeckData()->CardUniqIdList()) return "main unit";
    return fmt::format("{}", fmt::join(members, ","));
}

/// How many accessories the idols on show have drawn: a hidden one stays attached but is not drawn.
string ShownAccessories() {
    return fmt::to_string(Count(SceneObjectUtils::FindObjectsOfType<AccessoryModel>(),
                                [](const Ref<AccessoryModel>& model) { return model->IsVisible(); }));
}

/// How many rows of the costume screen's list show a costume's picture.
string CostumeRows() {
    return fmt::to_string(
        Count(Scenes::FindComponents<UICostumeIconWithExp>(), [](const Ref<UICostumeIconWithExp>& icon) {
            return icon->GetSceneObject()->GetRootPath().find("/costumeListUI/") != string::npos;
        }));
}

/// The costume screen's camera: the turn of its axis in whole degrees, and the bone that it follows.
Ref<costume_edit::TouchManager> CostumeCamera() {
    return SceneObjectUtils::FindObjectOfType<costume_edit::TouchManager>();
}
string CostumeCameraYaw() {
    const auto camera = CostumeCamera();
    return camera ? fmt::format("{:.0f}", camera->CameraAxis()->LocalEulerAngles().y) : "none";
}
string CostumeCameraTarget() {
    const auto camera = CostumeCamera();
    return camera && camera->Target() ? camera->Target()->GetSceneObject()->Name() : "none";
}

/// Where the idols on show stand across the world, in metres: "-0.20,1.50", or "none".
string ShownIdolsX() {
    List<string> places;
    for (const Ref<IdolModel>& idol : SceneObjectUtils::FindObjectsOfType<IdolModel>())
        places.push_back(fmt::format("{:.2f}", idol->Position().x + 0.f)); // no "-0.00"
    return places.empty() ? "none" : fmt::format("{}", fmt::join(places, ","));
}

/// The idol of the menus' 3D background, hidden or not; empty while there is none.
Ref<IdolModel> BackgroundIdol() {
    const auto backgrounds = Scenes::FindComponents<ThreeDBackgroundScene>(true);
    return backgrounds.empty() ? nullptr : backgrounds[0]->GetComponentInChildren<IdolModel>(true);
}

/// The costume that the idol of the menus' 3D background wears, or "none" while there is none.
string HomeIdolCostume() {
    const Ref<IdolModel> idol = BackgroundIdol();
    return idol && idol->CreateParam() ? fmt::to_string(idol->CreateParam()->CostumeId) : "none";
}

/// The body costume that each idol on screen wears now, by its model's id, in scene order: "111", or "none".
string ShownIdolCostumes() {
    List<string> ids;
    for (const Ref<Costume>& body : SceneObjectUtils::FindObjectsOfType<Costume>())
        ids.push_back(fmt::to_string(body->GetCurrentId()));
    return ids.empty() ? "none" : fmt::format("{}", fmt::join(ids, " "));
}

/// The unit's best-position marks, one digit a position from the centre on, "1" where it is lit: "01000".
string BestPositionMarks() {
    const Ref<SceneObject> marks = Scenes::Find("bestPositionMatchUIList");
    if (!marks) return "none";
    string lit;
    for (const Ref<Transform>& mark : marks->GetAllChild()) lit += mark->IsActiveSelf() ? '1' : '0';
    return lit;
}

/// The shown buttons that take no touch, by name in scene order and a run of one name once, a greyed one
/// marked: "panelButtonUI closeButtonUI plusButtonUI(grey)". A tutorial holds what it does not point at and
/// leaves its look; the status bar greys what it holds.
string HeldButtons() {
    List<string> names;
    for (const Ref<UIButtonEvent>& button : Scenes::FindComponents<UIButtonEvent>()) {
        const Ref<Collider> collider = button->GetCollider();
        if (!collider || collider->IsEnabled()) continue;
        // A dialog hidden by its alpha shows nothing, whatever its colliders.
        if (const Ref<Widget> widget = button->GetComponent<Widget>(); widget && widget->FinalAlpha() == 0)
            continue;
        const string& name = button->GetSceneObject()->Name();
        string held = button->IsGrayOut() ? name + "(grey)" : name;
        if (names.empty() || names.back() != held) names.push_back(std::move(held));
    }
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, " "));
}

/// The shown buttons that are greyed out, by name in scene order: "searchButtonUI"; "none" when there are
/// none.
string GreyedButtons() {
    List<string> names;
    for (const Ref<UIButtonEvent>& button : Scenes::FindComponents<UIButtonEvent>())
        if (button->IsGrayOut()) names.push_back(button->GetSceneObject()->Name());
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, " "));
}

/// The count badges on show, by object name and count: "pendingCountUI:2"; "none" without one.
string ShownBadges() {
    List<string> badges;
    for (const Ref<NoticeIconUI>& badge : Scenes::FindComponents<NoticeIconUI>()) {
        const Ref<Label> count = badge->GetComponentInChildren<Label>();
        if (badge->IsActiveInHierarchy() && count)
            badges.push_back(fmt::format("{}:{}", badge->GetSceneObject()->Name(), count->Text()));
    }
    return badges.empty() ? "none" : fmt::format("{}", fmt::join(badges, " "));
}

/// The caption pictures of the tabs on show, by tab: "Normal:buttontabtext_normal_on Event:..."; "none"
/// without one.
string TabCaptions() {
    List<string> captions;
    for (const Ref<UITabButton>& tab : Scenes::FindComponents<UITabButton>()) {
        const Ref<Transform> caption = tab->Find("textUI");
        const Ref<Sprite> sprite = caption ? caption->GetComponent<Sprite>() : nullptr;
        if (tab->IsActiveInHierarchy() && sprite)
            captions.push_back(fmt::format("{}:{}", tab->GetSceneObject()->Name(), sprite->SpriteName()));
    }
    return captions.empty() ? "none" : fmt::format("{}", fmt::join(captions, " "));
}

/// The produce top's event banner: whether it is shown, and whether its picture is there, on its way or not
/// asked for: "shown picture", "hidden empty"; "none" off that screen.
string EventBanner() {
    for (const Ref<Picture>& banner : Scenes::FindComponents<Picture>(true)) {
        if (banner->GetSceneObject()->Name() != "eventBannerUI") continue;
        const Ref<Transform> spinner = banner->GetParent()->Find("eventBannerLoadingIconUI");
        const char* picture = spinner && spinner->IsActiveSelf() ? "loading"
                              : banner->GetTexture()             ? "picture"
                                                                 : "empty";
        return fmt::format("{} {}", banner->IsActiveInHierarchy() ? "shown" : "hidden", picture);
    }
    return "none";
}

/// The campus map's area buttons in map order: "k" for a closed one, which shows its key, "o" for an open
/// one,
/// "-" for a hidden one: "ook-"; "none" off the map.
string AreaKeys() {
    const Ref<SceneObject> map = Scenes::Find("CampusMapScene/map");
    if (!map) return "none";
    string keys;
    for (const Ref<SceneObject>& area : map->GetChildren(true)) {
        if (!area->Name().starts_with("area")) continue;
        const Ref<Transform> key = area->Find("grayOutBaseUI/keyIconUI");
        keys += !area->IsActiveSelf() ? '-' : key && key->IsActiveSelf() ? 'k' : 'o';
    }
    return keys;
}

/// Which of the campus landscape's scroll hints show, "<" and ">", then where the landscape stands: "<>
/// -120"; "none" away from an area.
string CampusView() {
    const Ref<SceneObject> area = Scenes::Find("CampusScene/areaUI");
    if (!area) return "none";
    const auto shown = [&](string_view path) {
        const Ref<Transform> arrow = area->Find(path);
        return arrow && arrow->IsActiveInHierarchy();
    };
    const Ref<Transform> scroll = area->Find("scroll");
    return fmt::format("{}{} {}", shown("arrows/left") ? "<" : "", shown("arrows/right") ? ">" : "",
                       scroll ? std::lround(scroll->LocalPosition().x) : 0);
}

/// Where the live set-up's song title starts in its row: "-249"; "none" off that screen.
string SongTitleX() {
    const Ref<SceneObject> row = Scenes::Find("LiveSetupScene/song/titleRow");
    const Ref<Transform> title = row ? row->Find("musicTitleUI") : nullptr;
    return title ? fmt::to_string(std::lround(title->LocalPosition().x)) : "none";
}

/// The free live set-up's unit places in position order, "g" for one greyed out as a hidden back dancer's,
/// "-" for one that is not: "---gg"; "none" off that screen.
string SetupGreyedPlaces() {
    const Ref<SceneObject> scene = Scenes::Find("FreeLiveSetupScene");
    const Ref<SceneObject> row = scene ? scene->FindDeep("cardIconUIList", true) : nullptr;
    if (!row) return "none";
    string places;
    for (int i = 0; i < 5; ++i) {
        const Ref<Transform> place = row->Find(fmt::format("card{}", i));
        const Ref<UIGrayOut> grey = place ? place->GetComponent<UIGrayOut>() : nullptr;
        places += IsGrayOutIfNotNull(grey) ? 'g' : '-';
    }
    return places;
}

const Probe PROBES[] = {
    {"setup-greyed-places", SetupGreyedPlaces},
    {"greyed-buttons", GreyedButtons},
    {"shown-badges", ShownBadges},
    {"tab-captions", TabCaptions},
    {"vr-standing", VrStanding},
    {"looping-se", LoopingSe},
    {"time-scale", [] { return fmt::to_string(Time::TimeScale()); }},
    // Whether the fade covers the screen, wholly or in part.
    {"music", Music},
    {"voice", Voice},
    {"screen-covered", [] { return string(FadeManager::IsActive() ? "yes" : "no"); }},
    {"heap-kilobytes", HeapKilobytes},
    {"resident-kilobytes", [] { return fmt::to_string(MemoryUse::OfProcess().used / 1024); }},
    {"loaded-assets", [] { return fmt::to_string(Assets::LoadedCount()); }},
    {"server-clock", [] { return fmt::to_string(MngServerInfo::NowUt()); }},
    {"server-type", [] { return string(EnumName(ConfigManager::ServerType())); }},
    // Where the API client posts its requests.
    {"api-url", [] { return Protocol::Url(); }},
    // The developers' dummy account id, "none" while it is blank, and whether the login uses it.
    {"dummy-uuid",
     [] { return ConfigManager::DummyUUID().empty() ? string("none") : ConfigManager::DummyUUID(); }},
    {"dummy-uuid-used", [] { return string(ConfigManager::IsUseDummyUUID() ? "yes" : "no"); }},
    {"locked-cards",
     [] {
         return fmt::to_string(Count(MngCardData::List(), [](const auto& card) { return card->IsLock(); }));
     }},
    {"coins", [] { return fmt::to_string(MngCurrencyData::Free()); }},
    {"gems", [] { return fmt::to_string(MngCurrencyData::Billing()); }},
    {"friend-points", [] { return fmt::to_string(MngCurrencyData::Friend()); }},
    {"cards", [] { return fmt::to_string(MngCardData::List().size()); }},
    {"max-card", [] { return fmt::to_string(MngPlayerData::MaxCard()); }},
    {"stamina", [] { return fmt::to_string(MngPlayerData::Stamina()); }},
    {"opened-page", OpenedPage},
    {"menu-frame-rate", [] { return fmt::to_string(KelmUtils::TargetFrameRate()); }},
    {"main-deck", MainDeck},
    {"best-position-marks", BestPositionMarks},
    {"held-buttons", HeldButtons},
    {"event-banner", EventBanner},
    {"shown-accessories", ShownAccessories},
    {"course-unit", CourseUnit},
    {"title-loads", [] { return fmt::to_string(TitleLoads()); }},
    {"costume-rows", CostumeRows},
    {"costume-camera-yaw", CostumeCameraYaw},
    {"costume-camera-target", CostumeCameraTarget},
    {"home-idol-costume", HomeIdolCostume},
    {"shown-idols-x", ShownIdolsX},
    {"song-title-x", SongTitleX},
    {"shown-idol-costumes", ShownIdolCostumes},
    {"background-camera",
     [] { return string(ThreeDBackgroundScene::IsCameraGliding() ? "gliding" : "still"); }},
    // Whether the menus' 3D background stands behind the screens now, by its idol.
    {"menu-background",
     [] {
         const Ref<IdolModel> idol = BackgroundIdol();
         return string(!idol ? "none" : idol->GetSceneObject()->IsActiveInHierarchy() ? "shown" : "hidden");
     }},
    {"area-keys", AreaKeys},
    {"campus-view", CampusView},
    // Whether the menus' 3D background will build its idol anew before it is next shown.
    {"menu-background-rebuild",
     [] { return string(ThreeDBackgroundScene::IsNeedRecreate() ? "yes" : "no"); }},
};

} // namespace
} // namespace kelm::drive
