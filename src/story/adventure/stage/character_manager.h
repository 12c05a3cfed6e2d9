#pragma once

#include "content/story/script_format.h"
#include "content/story/vocabulary.h"
#include "core/dictionary.h"
#include "platform/scene/component.h"
#include "story/adventure/stage/cue.h"

namespace kelm {
class Texture;
struct CharaClothesMst;
} // namespace kelm

namespace kelm::adventure {

class CharacterUI;
class EmotionManager;

/// Whom an object id stands for when it speaks.
class CharacterInfo {
public:
    u32 CharaId() const { return m_charaId; }
    const string& Name() const { return m_name; }
    void SetData(u32 charaId, string name) {
        m_charaId = charaId;
        m_name = std::move(name);
    }

private:
    u32 m_charaId = 0;
    string m_name;
};

/// The character and clothes of a `SetCharacter` line, whose picture must be loaded before the story.
struct CharaClothesData {
    u32 m_charaId = 0;
    string m_clothesName;

    CharaClothesData() = default;
    /// The line split at `separator`: its second parameter as the id ("0" where absent), its third the
    /// clothes. An id that is not a number is an error.
    CharaClothesData(string_view line, string_view separator);
    /// The first row of that character and those clothes (matched exactly), or null.
    Ptr<CharaClothesMst> GetMst() const;
};

/// The cast of a story, by the object ids that its script gives them. Every operation has a form for one id,
/// which ends through `onEnded`, and one for the ids of a script line, which run side by side and end with
/// the last, through the line's cue. An id without a figure ends at once and gives no early finish.
class CharacterManager : public Component {
public:
    /// Where character pictures are loaded from, and the tag of their names in a script's resource list.
    static constexpr string_view TEXTURE_PATH_BASE = "Textures/Character/Adventure/{0}";
    static constexpr string_view TAG_NAME = "CHARA:";

    /// Under the picture's own name, the clothes' file name; the first picture registered under a name stays.
    void LoadedTexture(const string& name, Ptr<Texture> texture);
    void UnloadTextures() { m_textures.clear(); }

    // One id.

    /// The figure of `id`, made if need be, takes the picture of the file `textureName` ("0001_uniform"),
    /// looked up under its load path ("Textures/Character/Adventure/0001_uniform.png"), and none when it was
    /// not loaded; a figure that exists changes her picture where she stands and keeps being shown. Ends at
    /// once.
    void SetCharacter(const string& id, u32 charaId, const string& textureName, Vec2 facePosition,
                      bool isExistExpression, const Action<>& onEnded = {});
    /// The picture, face position and faces of a clothes row.
    void SetCharacter(const string& id, const CharaClothesMst& clothes, const Action<>& onEnded = {});
    /// Empty for an id that was never set.
    Ref<CharacterUI> GetCharacter(const string& id) const;
    /// A new one is named after its id, and stands off the stage.
    Ref<CharacterUI> GetOrCreateCharacter(const string& id);
    /// A newcomer stands in front of those shown before her; one who is shown already stays where she is.
    /// The early finish ends her show and then calls `onEnded`.
    Finish ShowCharacter(const string& id, Vec2 position, ShowType type, float time, Action<> onEnded);
    /// Those who stay are numbered again from the back, from 0.
    Finish HideCharacter(const string& id, ShowType type, float time, Action<> onEnded);
    Finish MoveCharacter(const string& id, Vec2 position, float time, Action<> onEnded);
    Finish JumpCharacter(const string& id, float height, float time, int count, Action<> onEnded);
    void SetExpression(const string& id, ExpressionType type, Action<> onEnded);
    /// At once, whatever the time.
    void SetBrightness(const string& id, float brightness, float time, Action<> onEnded);
    /// A copy of the catalogue's mark of that name; nothing, and the end at once, without one.
    void ShowEmotion(const string& id, const string& name, FlipType flip, Vec2 offset, Action<> onEnded);
    void SetDirection(const string& id, FlipType flip);
    void HideEmotion(const string& id);
    /// Destroys her figure and forgets it.
    void RemoveCharacter(const string& id);
    /// Everybody off the stage, and every figure destroyed.
    void RemoveAll();

    // The ids of a script line.

    /// All at the same place; with the skip flag, or no time, everybody is there at once.
    Finish ShowCharacter(const Cue& cue, const Ids& ids, Vec2 position, ShowType type, float time);
    /// With the skip flag everybody is gone at once; no time still takes its step.
    Finish HideCharacter(const Cue& cue, const Ids& ids, ShowType type, float time);
    /// All to the same place.
    Finish MoveCharacter(const Cue& cue, const Ids& ids, Vec2 position, float time);
    /// Nobody jumps while skipping.
    Finish JumpCharacter(const Cue& cue, const Ids& ids, float height, float time, int count);
    Finish SetExpression(const Cue& cue, const Ids& ids, ExpressionType type);
    /// The skip flag changes nothing.
    Finish SetBrightness(const Cue& cue, const Ids& ids, float brightness, float time);
    /// Each id takes the flip at its place in the list, or else the last; nothing is shown while skipping.
    Finish ShowEmotion(const Cue& cue, const Ids& ids, const string& name, const List<FlipType>& flips,
                       Vec2 offset);
    void SetDirection(const Ids& ids, FlipType flip);
    void HideEmotion(const Ids& ids);
    void RemoveCharacter(const Ids& ids);
    /// The talkers on the stage take the one brightness, and everybody else on it the other.
    void SetTalkCharacter(const Ids& talkers, float talking = 1, float other = LISTENER_BRIGHTNESS);
    static constexpr float LISTENER_BRIGHTNESS = 0.7f;

    using Operation = Func<Finish(const Cue&, CharacterUI&)>;
    /// Runs on every figure of the ids side by side, and ends with the last; at once with none.
    Finish ForEach(const Cue& cue, const Ids& ids, const Operation& operation) const;
    /// Those of the ids that exist, in the ids' order.
    List<Ref<CharacterUI>> GetCharacterList(const Ids& ids) const;

private:
    /// A show appends her to the stage, in front; a hide numbers those who stay again from the back, from 0.
    Finish ShowOrHide(const string& id, bool isShow, Vec2 position, ShowType type, float time,
                      Action<> onEnded);
    /// Runs `single` for every id, with its place in the list, side by side; `onEnded` after the last. Gives
    /// the early finishes of them all as one.
    using Single = Func<Finish(int place, const string& id, Action<> next)>;
    static Finish RunAll(const Ids& ids, Action<> onEnded, const Single& single);

    Ref<CharacterUI> m_characterUIBase;
    Ref<EmotionManager> m_emotionManager;
    Dictionary<string, Ptr<Texture>> m_textures;
    Dictionary<string, Ref<CharacterUI>> m_objects;
    /// The ids on the stage, from the back to the front.
    List<string> m_showList;
    KELM_FIELDS(m_characterUIBase, m_emotionManager)
};

} // namespace kelm::adventure
