#pragma once

#include "base/list.h"
#include "base/ptr.h"
#include "base/ref.h"
#include "core/enums/param_type.h"
#include "core/enums/position_type.h"
#include "platform/scene/component.h"

namespace kelm {

class Label;
class LivePlayerData;
class LiveScoreData;
class ScoreUI;
class Sprite;
class StampMessageUI;

namespace coop_live {

/// One of the other members as her line shows her. It reads through to the player, so that a redraw shows
/// what holds now.
class OtherPlayerInfoUIData {
public:
    explicit OtherPlayerInfoUIData(Ptr<LivePlayerData> player) : m_player(std::move(player)) {}

    PARAM_TYPE TargetType() const;
    POSITION_TYPE PositionType() const;
    bool IsCom() const;
    const Ptr<LiveScoreData>& Score() const;
    const string& UserName() const;
    u64 UserId() const;

private:
    Ptr<LivePlayerData> m_player;
};

/// One of the other four members: name, points, target and position, and her stamps.
class OtherPlayerInfoUI : public Component {
public:
    /// Without data the line keeps what it showed.
    void SetDisp(Ptr<OtherPlayerInfoUIData> data);
    void UpdateDisp() { SetDisp(m_data); }
    /// Whose line this is. A seat that the computer plays matches only where `isIncludeCom` says so.
    bool IsEqualsUserId(u64 userId, bool isIncludeCom) const;
    bool IsEqualsPosition(POSITION_TYPE position, bool isIncludeCom) const;
    void PlayStamp(u32 stampId);

private:
    Ref<Label> m_userNameUI;
    /// Counts to each new total, as the player's own score does.
    Ref<ScoreUI> m_scoreUI;
    Ref<Sprite> m_targetTypeUI, m_positionIconUI;
    Ref<StampMessageUI> m_stampMessageUI;
    Ptr<OtherPlayerInfoUIData> m_data;
    KELM_FIELDS(m_userNameUI, m_scoreUI, m_targetTypeUI, m_positionIconUI, m_stampMessageUI)
};

/// The lines of the other four members, in the order given.
class OtherPlayerInfoUIList : public Component {
public:
    static constexpr int MAX_OTHER_PLAYER_NUM = 4;

    /// Line i shows player i; a line past the players shows no one. Missing players are dropped first.
    void SetDisp(const List<Ptr<LivePlayerData>>& players);
    /// Every line.
    void UpdateDisp();
    /// The first line of the member at that position, the computer's seats included.
    void UpdateDisp(POSITION_TYPE position);
    /// The first line of that user, the computer's seats included.
    void UpdateDisp(u64 userId);
    /// The stamp on the first line of that user; the computer's seats take none.
    void PlayStamp(u64 userId, u32 stampId);
    /// The same by position.
    void PlayStamp(POSITION_TYPE position, u32 stampId);

private:
    List<Ref<OtherPlayerInfoUI>> m_infoUIList;
    List<Ptr<OtherPlayerInfoUIData>> m_uiDataList;
    KELM_FIELDS(m_infoUIList)
};

} // namespace coop_live
} // namespace kelm
