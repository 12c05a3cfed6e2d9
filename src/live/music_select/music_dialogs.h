#pragma once

#include "core/scene/cachable_behaviour.h"
#include "ui/buttons/check_box.h"
#include "ui/dialogs/sort_dialog.h"
#include "userdata/album/music_data.h"

namespace kelm {
class Label;
class ScrollView;
class UIMusicImage;
} // namespace kelm

namespace kelm::music_select {

/// A song's jacket and description. Its arrows page through the list. (The live's banner of the same name
/// lives in the shared namespace, which layouts outside this screen find first.)
class MusicInfoUI : public CachableBehaviour {
public:
    void Open(const Ptr<MusicData>& music, PtrList<MusicData> list);

private:
    /// Finds the shown song in the list by its id, one that is not there counting as index −1, and moves by
    /// `offset`, round the list's ends.
    void Page(int offset);
    /// Shows the song held: its jacket, name and description, scrolled to the top.
    void UpdateDisp();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<Label> m_musicNameUI;
    Ref<UIMusicImage> m_imageUI;
    Ref<Label> m_infoLabelUI;
    Ref<ScrollView> m_scrollViewUI;
    Ref<UIButtonEvent> m_leftArrowUI, m_rightArrowUI;
    Ptr<MusicData> m_musicData;
    PtrList<MusicData> m_musicList;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_musicNameUI, m_imageUI, m_infoLabelUI,
                m_scrollViewUI, m_leftArrowUI, m_rightArrowUI)
};

/// Filters songs by unit, and by whether they are on the device.
class MusicSortDialogUI : public SortDialogFrame {
public:
    using UnitFilterButtonUIList = SimpleCheckBoxUIList<MUSIC_UNIT_FILTER_FLAG>;
    using NewFilterButtonUIList = SimpleCheckBoxUIList<MUSIC_DOWNLOAD_FILTER_FLAG>;

    /// Calls back once the dialog has closed, and only if the player has decided on a change.
    void Open(const MusicSortData& data, Action<MusicSortData> onCompleted);

private:
    void Decide(MusicSortData data, const Action<MusicSortData>& onCompleted);

    UnitFilterButtonUIList m_unitFilterButtonUIList;
    NewFilterButtonUIList m_downloadFilterButtonUIList;
    KELM_MORE_FIELDS(SortDialogFrame, m_unitFilterButtonUIList, m_downloadFilterButtonUIList)
};

} // namespace kelm::music_select
