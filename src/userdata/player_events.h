#pragma once

#include "base/event.h"
#include "userdata/record.h"

namespace kelm {

class CostumeData;
class TitleData;
struct MissionMst;
struct TopicMst;

/// Tells the displays what to redraw. `src/main` connects each to the widget named beside it.
namespace PlayerEvents {

inline Event<> OnPlayerStatusChanged;   ///< `PlayerStatusUI::UpdateDispAll`
inline Event<> OnSimpleStatusChanged;   ///< `SimplePlayerStatusUI::UpdateDispAllSimple`
inline Event<> OnBattlePointChanged;    ///< `SimplePlayerStatusUI::UpdateBattlePointDispAllSimple`
inline Event<> OnCardDataChanged;       ///< `FooterUI::OnChangedCardDataAll`
inline Event<> OnCurrencyDataChanged;   ///< `FooterUI::OnChangedCurrencyDataAll`
inline Event<> OnAlbumDataChanged;      ///< `FooterUI::OnChangedAlbumDataAll`
inline Event<> OnCampusAreaDataChanged; ///< `FooterUI::OnChangedCampusAreaDataAll`
inline Event<> OnHomeVersionChanged;    ///< `FooterUI::OnChangedHomeVersionAll`
inline Event<> OnTutorialEnded;         ///< `InstallTrackingManager::SendTutorialEndEvent`
inline Event<> OnVersionApplied;        ///< `LoadingManager::SetupServerUrl`, then the sound manager's

} // namespace PlayerEvents

/// What the managers need done, or answered, by higher layers. `src/main` fills these in. A popup that is
/// left empty is passed over, so its completion still runs.
namespace PlayerHooks {

inline Action<Ptr<TitleData>, Action<>> OpenNewTitle;
/// With one costume or several.
inline Action<PtrList<CostumeData>, Action<>> OpenNewCostumes;
inline Action<Ptr<MissionMst>, Action<>> OpenMissionNotice;
inline Action<Ptr<TopicMst>, Action<>> PlayTopic;
inline Action<Action<>> StopTopic;
inline Action<string> ShowInfoBar;
/// Whether the latest version of a sound bank is on the device.
inline Func<bool(string cueSheetName)> IsCueSheetDownloaded;
/// The push service's token for this device.
inline Func<string()> DeviceToken;
/// Whether the automatic tester is playing produce courses.
inline Func<bool()> IsProduceTest;

template <class T>
void Show(const Action<T, Action<>>& popup, const std::type_identity_t<T>& subject,
          const Action<>& onClosed) {
    if (popup)
        popup(subject, onClosed);
    else
        onClosed();
}

} // namespace PlayerHooks

} // namespace kelm
