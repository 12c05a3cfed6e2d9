#pragma once

#include "core/dictionary.h"
#include "core/enums/param_type.h"
#include "platform/scene/component.h"

namespace kelm {

class AnimeEventHandler;
class Grid;
class LiveCardData;
class Texture;
class Picture;
class Sprite;
class Widget;

/// After a break, the winning and the losing idol face to face, with the names of the broken params. Its
/// piece is `VoltageBreakCutIn` in Layouts/Live/cut_ins.xml.
class VoltageBreakCutInUI : public Component {
public:
    /// The words for a gained or for a lost break.
    class BreakTextUI {
    public:
        /// Shows or hides the words, unlit.
        void Init(bool isActive);
        /// Shows the word of each param in the list, and only those.
        void SetVoltageTypes(const List<PARAM_TYPE>& types);
        /// Lights the glows up and out again, over half a second.
        void Flash();
        /// On every glow that is still there.
        void SetAlphaForAdditiveSprite(float alpha);
        /// `progress` 0..1: dark at both ends, full at the middle.
        void OnUpdate(float progress);

    private:
        Ref<Widget> m_rootUI;
        Ref<Grid> m_gridUI;
        Ref<Widget> m_vocalUI, m_danceUI, m_styleUI;
        List<Ref<Widget>> m_additiveUILoist;
        KELM_FIELDS(m_rootUI, m_gridUI, m_vocalUI, m_danceUI, m_styleUI, m_additiveUILoist)
    };

    /// What stands behind an idol, in her side's colours.
    class IdolBaesUI {
    public:
        /// Each sprite is sized to its side's sprite.
        void SetIdolType(bool isMyIdol);
        /// Forgets the four sprite names.
        void Cleanup();

    private:
        Ref<Sprite> m_baseUI;
        List<Ref<Sprite>> m_lineUIList;
        /// Sprite names in the player's and in the rival's colours.
        string m_myBaseTex, m_myLineTex;
        string m_rivalBaseTex, m_rivalLineTex;
        KELM_FIELDS(m_baseUI, m_lineUIList, m_myBaseTex, m_myLineTex, m_rivalBaseTex, m_rivalLineTex)
    };

    /// The breaks waiting to be shown, all gained or all lost.
    class Playlist {
    public:
        /// One that goes the other way drops those waiting.
        void Add(bool isWin, PARAM_TYPE type);
        void Clear() { m_type.clear(); }
        bool IsWin() const { return m_isWin; }
        bool HasPlayList() const { return !m_type.empty(); }
        const List<PARAM_TYPE>& TypeList() const { return m_type; }

    private:
        List<PARAM_TYPE> m_type;
        bool m_isWin = false;
    };

    /// Queues a break, which the player gained or lost.
    void AddPlaylist(bool isWin, PARAM_TYPE type) { m_playlist.Add(isWin, type); }
    /// Shows all waiting breaks at once; without any it calls neither callback. A running cut-in ends, with
    /// its callback, before `onPlay`. The idols are named by their image ids; one whose picture cannot be
    /// loaded shows empty.
    void Play(u32 myIdolId, u32 rivalIdolId, Action<> onPlay, Action<> onCompleted);
    /// Shows those breaks, whatever waits.
    void PlayImpl(u32 myIdolId, u32 rivalIdolId, bool isWin, const List<PARAM_TYPE>& types, Action<> onPlay,
                  Action<> onCompleted);
    /// Lets the two idols' pictures and the bases' sprites go, for the end of a live.
    void Cleanup();
    /// Turns the idols and the words over, for a lost break.
    void SetRotation(bool isReverse);
    /// The picture's key: the image id in decimal, of three digits at least.
    static string GetPathFormat(u32 charaId, bool isWin);
    /// Answers inside the call when the picture's key is kept already; a missing picture is empty, and kept
    /// as such.
    static void Load(u32 charaId, bool isWin, Action<Ptr<Texture>> onCompleted);
    /// Her gained and her lost picture, side by side. The live scenes load both main idols' before the live.
    static void LoadAll(u32 charaId, Action<> onCompleted);
    static void LoadAll(const LiveCardData& card, Action<> onCompleted);
    /// Forgets the kept pictures, for the end of a live.
    static void Clear();

private:
    /// Once, at the first cut-in: hides it, and the animation's common event lights the words up.
    void Init();
    /// Loads the winner's gained and the loser's lost picture, one after the other, and completes only once
    /// both are shown.
    void Setup(u32 winCharaId, u32 loseCharaId, Action<> onCompleted);
    /// Puts both loaded pictures up together, each at its own size. False, setting nothing, once a picture's
    /// widget has gone.
    bool ApplyIdolTexture();

    /// Laid out for a gained break, and turned over for a lost one.
    Ref<Widget> m_rootUI, m_breakTextRootUI;
    IdolBaesUI m_winBaseUI, m_loseBaseUI;
    Ref<Picture> m_winIdolUI, m_loseIdolUI;
    BreakTextUI m_winBreakTextUI, m_loseBreakTextUI;
    /// Its first common event flashes the words.
    Ref<AnimeEventHandler> m_animeEventHandler;

    /// The pictures loaded so far, by key, for every cut-in until `Clear`.
    static Dictionary<string, Ptr<Texture>> m_textures;
    bool m_isInit = false;
    /// The two pictures of the cut-in being prepared; empty where one could not be loaded.
    Ptr<Texture> m_winIdolTex, m_loseIdolTex;
    Playlist m_playlist;
    KELM_FIELDS(m_rootUI, m_breakTextRootUI, m_winBaseUI, m_loseBaseUI, m_winIdolUI, m_loseIdolUI,
                m_winBreakTextUI, m_loseBreakTextUI, m_animeEventHandler)
};

namespace VoltageBreakCutInUIExt {
inline void CleanupIfNotNull(const Ref<VoltageBreakCutInUI>& cutIn) {
    if (cutIn) cutIn->Cleanup();
}
} // namespace VoltageBreakCutInUIExt

} // namespace kelm
