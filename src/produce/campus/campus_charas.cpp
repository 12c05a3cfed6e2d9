/*
 * Stands an event's idols and passers-by on the landscape, runs the idols' talk, and walks the
 * passers-by to and fro. Both groups draw their depth from one list: CreateDepthList sorts the
 * heights of all figures, and each figure then claims a place in it. Claims are not given back, so
 * a new display needs a new list. A tap passes through OnStartEvent to StartTalk, which gathers
 * the lines; TalkAndToNext then shows them until none is left and OnEndEvent is called. A
 * passer-by moves by a tween whose end starts the next leg.
 */
#include "produce/campus/campus_charas.h"

#include "base/numeric.h"
#include "content/sound/se_player.h"
#include "core/list_helpers.h"
#include "core/names/rig2d_animation_name.h"
#include "core/sequence.h"
#include "core/strings.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/widget.h"
#include "produce/campus/talk_balloon.h"
#include "ui/buttons/button_event.h"
#include "ui/effects/emotion_player.h"
#include "userdata/quests/campus_area_data.h"

#include <fmt/format.h>

namespace kelm::campus {

KELM_COMPONENT(CampusRig2DUI)
KELM_COMPONENT(CampusEmotionManager)
KELM_COMPONENT(MainCharaUI)
KELM_COMPONENT(MainCharaGroupUI)
KELM_COMPONENT(MobCharaUI)
KELM_COMPONENT(MobCharaUIList)

namespace {

constexpr string_view IDLE = Rig2DAnimationName::sp_chara_0001_SkeletonData::idle; // every figure has it
constexpr string_view WALK = "walk";

template <class Map>
Ptr<Rig2DData> FindIn(const Map& map, u32 id) {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : found->second;
}

// Names count from one: index 0 gives "0001".
string FigureName(size_t index) {
    return fmt::format("{:04}", index + 1);
}

} // namespace

void CampusRig2DUI::Setting(const Ptr<Rig2DData>& data) {
    // A lookup that found no skeleton arrives here as null; the figure then keeps the skeleton it
    // had, while its position and direction are still set by the caller.
    if (data) UIRig2DObject::Setting(New<NewRig2DData>(data->m_skeletonDataAsset));
}

Ptr<Rig2DData> Rig2DResourceData::GetRig2DDataFromMainCharaId(u32 id) const {
    return FindIn(m_mainCharaDataList, id);
}

Ptr<Rig2DData> Rig2DResourceData::GetRig2DDataFromMobCharaId(u32 id) const {
    return FindIn(m_mobCharaDataList, id);
}

bool CharaDepthData::UseIfMatch(float y) {
    // The tolerance absorbs float rounding: a figure at -20.0005 matches a place at -20. A used
    // place is refused, so two figures at equal height take two different places.
    if (m_isUsed || std::abs(y - m_positionY) >= 0.001f) return false;
    m_isUsed = true;
    return true;
}

// Gives every figure of the event one place, `interval` apart in z. With heights 0, -20 and 0,
// `mostFront` 0 and `interval` 0.1, the places are -20 at z 0, then 0 at z 0.1 and 0 at z 0.2.
List<CharaDepthData> CreateDepthList(const CampusEventMst& event, float mostFront, float interval) {
    // Idols and extras share one order of depth.
    List<const ICampusCharaData*> figures;
    for (const auto& idol : event.CharaList()) figures.push_back(&idol);
    for (const auto& extra : event.MobCharaList()) figures.push_back(&extra);
    List<float> heights;
    for (const ICampusCharaData* figure : figures) heights.push_back(figure->PosY());
    std::ranges::stable_sort(heights);
    List<CharaDepthData> depths;
    for (int k = 0; k < static_cast<int>(heights.size()); ++k)
        depths.emplace_back(heights[k], mostFront + static_cast<float>(k) * interval);
    return depths;
}

// Searches from the front, so of two figures at equal height the one that claims first stands
// nearer. An unlisted height takes the z of the last place but a rank one beyond it: in a list of
// three it gets rank 3 and is drawn behind ranks 0 to 2.
ClaimedDepth ClaimDepth(List<CharaDepthData>& depths, float y) {
    for (size_t k = 0; k < depths.size(); ++k)
        if (depths[k].UseIfMatch(y)) return {depths[k].PositionZ, static_cast<int>(k)};
    return {depths.empty() ? 0 : depths.back().PositionZ, static_cast<int>(depths.size())};
}

void ApplyDirection(SceneNode& figure, DIRECTION_TYPE direction) {
    // Half a turn about the vertical axis shows the drawing mirrored, so one skeleton serves both
    // directions and right is the unturned one.
    figure.SetLocalEulerAngleY(direction == DIRECTION_TYPE::LEFT ? 180.f : 0.f);
}

void PlaceFigure(SceneNode& figure, Vec2 position, const ClaimedDepth& depth) {
    figure.SetLocalPosition({position.x, position.y, depth.PositionZ});
    // The nearer a figure, the later it is drawn.
    if (const Ref<Widget> widget = figure.GetComponent<Widget>()) widget->SetDepth(1000 - depth.Rank);
}

// The marks.

void CampusEmotionManager::Play(const string& emotionName, Vec2 position, Action<> onCompleted) {
    // The first entry of a matching kind wins, so a second entry with the same type would not be
    // reached.
    const EmotionData* data = nullptr;
    for (const EmotionData& each : m_emotionDataList)
        if (EmotionTypeExt::ToName(each.m_type) == emotionName) {
            data = &each;
            break;
        }
    if (!data) return onCompleted();
    SetLocalPosition({position.x, position.y, 0});
    m_currentPlayer = data->m_player;
    m_currentPlayer->SetPos(0, 0);
    m_currentPlayer->Play(std::move(onCompleted));
}

void CampusEmotionManager::Stop() {
    if (m_currentPlayer) m_currentPlayer->Stop(true);
    // Forgetting the player makes a second Stop harmless and leaves nothing to stop until a mark
    // is played again.
    m_currentPlayer = {};
}

// The idols.

void MainCharaUI::SetDisp(u32 charaId, const Ptr<Rig2DData>& data, Vec3 position, DIRECTION_TYPE direction) {
    m_charaId = charaId;
    m_rig2DUI->Setting(data);
    SetLocalPosition(position);
    SetDirection(direction);
    // The restart is needed: after an earlier display the current animation may already be "idle",
    // and without it PlayAnimation would return early and leave the new skeleton unplayed.
    PlayIdle(0, true);
}

void MainCharaUI::PlayIdle(float delay, bool isRestart) {
    PlayAnimation(string(IDLE), {}, delay, isRestart);
}

void MainCharaUI::PlayAnimation(const string& animationName, const string& emotionName, float delay,
                                bool isRestart) {
    // The old mark goes first, whatever follows, so a call with a blank emotion name also serves
    // to clear the mark.
    m_emotionManager->Stop();
    if (!Trim(emotionName).empty()) {
        const Vec3 at = m_rig2DUI->Position();
        m_emotionManager->Play(emotionName, Vec2(at.x, at.y));
    }
    // Comes after the mark has been changed: a line with the same animation but another emotion
    // shows its new mark while the loop runs on without a jump.
    if (!isRestart && IsSameAnimation(animationName)) return;
    m_currentAnimation = animationName;
    m_rig2DUI->Play(animationName, true, delay);
}

void MainCharaUI::SetDirection(DIRECTION_TYPE direction) {
    ApplyDirection(*m_rig2DUI, direction);
}

void MainCharaGroupUI::Init() {
    // Both OnCreate and SetDisp come here, in whichever order; the flag keeps the figures from
    // being made twice.
    if (m_isInit) return;
    m_isInit = true;
    for (size_t i = 0; i < CHARA_MAX_COUNT; ++i) {
        const Ref<MainCharaUI> figure = Instantiate(m_mainCharaUI, m_mainCharaParent);
        figure->GetSceneObject()->SetName(FigureName(i));
        m_mainCharaUIs.push_back(figure);
    }
    // The template is hidden only after the copies are taken from it; from then on the copies
    // alone are shown.
    m_mainCharaUI->SetActive(false);
    m_charaTapEvent->mReleased = Weak(this, &MainCharaGroupUI::OnTapped);
    m_eventBalloonEvent->mReleased = Weak(this, &MainCharaGroupUI::OnTapped);
}

void MainCharaGroupUI::OnDestroy() {
    OnStartEvent = {};
    OnEndEvent = {};
}

// The area must have its event row, which is dereferenced at once. `depths` is changed by the
// claims made here, so the passers-by that use the same list afterwards get the places left over.
void MainCharaGroupUI::SetDisp(const CampusAreaData& area, List<CharaDepthData>& depths,
                               const Rig2DResourceData& resources) {
    Init();
    m_eventMst = area.EventMst();
    const CampusEventMst& event = *m_eventMst;
    SetActive(event.IsExistChara());
    if (event.IsNotExistChara()) return;

    m_talkBalloonController->SetActive(false);
    m_eventBalloonBase->SetActive(area.IsNotViewed());
    const List<CampusEventMstCharaData> idols = event.CharaList();
    if (event.IsOneChara()) {
        m_groupCollider->SetSize(m_charaSize);
        // The box is raised by half its height so that its lower edge lies at the idol's position.
        // With a size of 100 by 200 and an idol at y -50, the centre is at y 50 and the box
        // reaches from -50 to 150.
        m_groupCollider->SetCenter({idols[0].PosX(), idols[0].PosY() + m_charaSize.y * 0.5f});
    } else {
        const Vec2 center = event.CenterPos();
        // The spread of the positions plus one figure's size covers the outermost idols in full: a
        // spread of 200 by 30 and a figure of 100 by 200 give 300 by 230.
        m_groupCollider->SetSize(event.MaxPos() - event.MinPos() + m_charaSize);
        m_groupCollider->SetCenter({center.x, center.y + m_charaSize.y * 0.5f});
    }
    m_eventBalloonBase->SetLocalPosition({event.CenterPos().x, event.MaxPos().y + m_eventBalloonOffsetY, 0});

    // The number of figures is fixed by Init. Those without an idol are hidden, and an idol beyond
    // CHARA_MAX_COUNT gets no figure.
    for (size_t i = 0; i < m_mainCharaUIs.size(); ++i) {
        const Ref<MainCharaUI>& figure = m_mainCharaUIs[i];
        figure->SetActive(i < idols.size());
        if (i >= idols.size()) continue;
        const CampusEventMstCharaData& idol = idols[i];
        const ClaimedDepth depth = ClaimDepth(depths, idol.PosY());
        figure->SetDisp(idol.CharaId(), resources.GetRig2DDataFromMainCharaId(idol.CharaId()),
                        {idol.PosX(), idol.PosY(), depth.PositionZ}, idol.DirectionType());
        // SetDisp has already set the position; this call is needed for the widget's drawing
        // order, which follows the claimed rank.
        PlaceFigure(*figure, idol.Pos(), depth);
    }
}

void MainCharaGroupUI::OnTapped() {
    SeTypeExt::Play(SeType::CAMPUS_EVENT_START);
    m_eventBalloonBase->SetActive(false);
    // The talk does not start here when a handler is set: the handler receives `start` and must
    // call it once it is ready. Being weak, the call does nothing if the group has gone by then.
    const Action<> start = Weak(this, &MainCharaGroupUI::StartTalk);
    if (OnStartEvent) return OnStartEvent(start);
    start();
}

void MainCharaGroupUI::StartTalk() {
    m_talkIndex = 0;
    const u32 talkId = m_eventMst->CampusTalkId();
    m_talkMstList = CampusCharaTalkTable::FindAllIf(
        [talkId](const CampusCharaTalkMst& row) { return row.CampusTalkId() == talkId; });
    // An event without lines ends at once, so that whoever prepared for the talk in OnStartEvent
    // still hears of its end.
    if (m_talkMstList.empty()) {
        if (OnEndEvent) OnEndEvent();
        return;
    }
    TalkAndToNext({}, {});
}

Ptr<CampusCharaTalkMst> MainCharaGroupUI::GetTalkMst() const {
    // Null past the last line, which is how TalkAndToNext knows that the talk is over.
    return ElementAtOrDefault(m_talkMstList, static_cast<size_t>(m_talkIndex));
}

optional<CampusEventMstCharaData> MainCharaGroupUI::GetCharaData(u32 charaId) const {
    for (const CampusEventMstCharaData& idol : OrEmpty(m_eventMst).CharaList())
        if (idol.CharaId() == charaId) return idol;
    return std::nullopt;
}

// The index moves on only when the balloon reports completion, so an earlier call hands the same
// line to Talk again. With speakers 7, 99 and 8, of whom 99 is not in the event, index 0 shows
// idol 7, the next call skips index 1 and shows idol 8 at index 2, and the call after that finds
// null and ends the talk. In that last call `onNext` is not used, and `onEnd` runs before
// OnEndEvent.
void MainCharaGroupUI::TalkAndToNext(Action<> onNext, Action<> onEnd) {
    // A line whose idol stands elsewhere would wait for ever; it is passed over.
    while (const Ptr<CampusCharaTalkMst> talk = GetTalkMst()) {
        if (GetCharaData(talk->CharaId())) break;
        ++m_talkIndex;
    }
    const Ptr<CampusCharaTalkMst> talk = GetTalkMst();
    if (!talk) {
        PlayIdle();
        m_talkBalloonController->SetActive(false);
        if (onEnd) onEnd();
        if (OnEndEvent) OnEndEvent();
        return;
    }
    Talk(talk, std::move(onNext), Weak(this, [this] { ++m_talkIndex; }));
}

void MainCharaGroupUI::Talk(const Ptr<CampusCharaTalkMst>& talk, Action<> onNext, Action<> onCompleted) {
    const optional<CampusEventMstCharaData> speaker = GetCharaData(talk->CharaId());
    const Ref<MainCharaUI> figure = FirstOrDefault(
        m_mainCharaUIs, [&](const Ref<MainCharaUI>& each) { return each->IsMatchId(talk->CharaId()); });
    // Neither callback runs on this path, so the index stays where it is.
    if (!speaker || !figure) return m_talkBalloonController->SetActive(false);
    m_talkBalloonController->SetActive(true);
    const Vec2 at = speaker->Pos() + m_talkBalloonOffset;
    m_talkBalloonController->ShowMessage(
        talk->Message(), at.x, at.y, talk->VoiceName(), talk->BalloonType(),
        [figure, talk, onNext] {
            // The figure may be destroyed before the balloon calls back, hence the check. Without
            // a restart, consecutive lines with one animation keep it running smoothly.
            if (figure) figure->PlayAnimation(talk->AnimationName(), talk->EmotionName(), 0, false);
            if (onNext) onNext();
        },
        std::move(onCompleted));
}

void MainCharaGroupUI::PlayIdle() {
    // Goes through PlayAnimation with a blank emotion, so the marks left by the last line
    // disappear as well.
    for (const Ref<MainCharaUI>& figure : m_mainCharaUIs) figure->PlayIdle(0, true);
}

// The passers-by.

void MobCharaUI::SetDisp(const Ptr<Rig2DData>& data, Vec3 position, DIRECTION_TYPE direction,
                         float landscapeWidth) {
    m_rig2DUI->Setting(data);
    SetLocalPosition(position);
    SetDirection(direction);
    // Must come last: PlayWalk reads the position and the direction set just above to choose its
    // start and its end.
    PlayWalk(landscapeWidth);
}

void MobCharaUI::SetDirection(DIRECTION_TYPE direction) {
    m_direction = direction;
    ApplyDirection(*m_rig2DUI, direction);
}

void MobCharaUI::PlayWalk(float landscapeWidth) {
    float end = landscapeWidth * 0.5f + m_extraDistance;
    if (!IsRight()) end = -end;
    // Figures are reused for later displays; a walk still running would go on setting x against
    // the new one.
    m_tween.Kill();
    Walk(LocalPosition().x, end);
    m_rig2DUI->Play(WALK, true, 0);
}

void MobCharaUI::Walk(float from, float to) {
    // Without a speed a passer-by stands where it is: its walk would never arrive.
    if (!(m_speedPerSecond > 0)) return;
    // Time follows distance, so the pace is equal on every leg. With a landscape 1024 wide, 100
    // extra and a speed of 50, a start at x 100 heading right ends at 612 after 10.24 seconds; the
    // full way back to -612 takes 24.48.
    const float seconds = std::abs(to - from) / m_speedPerSecond;
    m_tween = TweenUtils::To(
                  this, [this](float x) { SetLocalPositionX(x); }, from, to, seconds)
                  .SetEase(Ease::Linear)
                  .OnCompleteSafe(this, [this, to] {
                      // The landscape is centred on x 0, so the opposite end is simply `-to`. The
                      // new leg replaces m_tween, which keeps PauseMove, ResumeMove and Kill
                      // acting on the leg under way.
                      InverseDirection();
                      Walk(to, -to);
                  });
}

void MobCharaUIList::SetDisp(const CampusEventMst& event, List<CharaDepthData>& depths,
                             const Rig2DResourceData& resources, float landscapeWidth) {
    const List<CampusEventMstMobCharaData> extras = event.MobCharaList();
    // The list only grows: a later event with fewer passers-by reuses the first figures and hides
    // the rest below.
    while (m_mobCharaUIList.size() < extras.size()) {
        const Ref<MobCharaUI> figure = Instantiate(m_mobCharaUI, m_mobCharaParent);
        figure->GetSceneObject()->SetName(FigureName(m_mobCharaUIList.size()));
        m_mobCharaUIList.push_back(figure);
    }
    m_mobCharaUI->SetActive(false);
    for (size_t i = 0; i < m_mobCharaUIList.size(); ++i) {
        const Ref<MobCharaUI>& figure = m_mobCharaUIList[i];
        figure->SetActive(i < extras.size());
        if (i >= extras.size()) continue;
        const CampusEventMstMobCharaData& extra = extras[i];
        const ClaimedDepth depth = ClaimDepth(depths, extra.PosY());
        PlaceFigure(*figure, extra.Pos(), depth);
        figure->SetDisp(resources.GetRig2DDataFromMobCharaId(extra.MobCharaId()),
                        {extra.PosX(), extra.PosY(), depth.PositionZ}, extra.DirectionType(), landscapeWidth);
    }
}

void MobCharaUIList::PauseMove() {
    // Only the sideways movement is paused; the skeleton's animation is not touched.
    for (const Ref<MobCharaUI>& figure : m_mobCharaUIList) figure->PauseMove();
}

void MobCharaUIList::ResumeMove() {
    for (const Ref<MobCharaUI>& figure : m_mobCharaUIList) figure->ResumeMove();
}

} // namespace kelm::campus
