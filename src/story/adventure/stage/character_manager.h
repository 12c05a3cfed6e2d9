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
    /// clothes.
    CharaClothesData(string_view line, string_view separator);
    /// The first row of that character and those clothes (matched exactly), or null.
    Ptr<CharaClothesMst> GetMst() const;
};

/// The cast of a story, by the object ids that its script gives them. An operation on several ids runs on all
/// at once and ends with the last; ids that were never set are passed over. Each operation has the one form
/// over a list of ids: a script line names one id as a list of one, so a second form for a single id would
/// only wrap it. An operation ends through the script's cue (`Finish`) rather than through a callback of its
/// own.
class CharacterManager : public Component {
public:
    /// Where character pictures are loaded from, and the tag of their names in a script's resource list.
    static constexpr string_view TEXTURE_PATH_BASE = "Textures/Character/Adventure/{0}";
    static constexpr string_view TAG_NAME = "CHARA:";

    /// Under its load path; the first picture registered under a path stays.
    void LoadedTexture(const string& name, Ptr<Texture> texture);
    void UnloadTextures() { m_textures.clear(); }

    /// The figure of `id`, made if need be, takes the picture of the file `textureName` ("0001_uniform"),
    /// looked up under its load path ("Textures/Character/Adventure/0001_uniform.png"), and none when it was
    /// not loaded; a figure that exists changes her picture where she stands and keeps being shown. Ends at
    /// once.
    void SetCharacter(const string& id, u32 charaId, const string& textureName, Vec2 facePosition,
                      bool isExistExpression, const Action<>& onEnded = {});
    /// The picture, face position and faces of a clothes row.
    void SetCharacter(const string& id, const CharaClothesMst& clothes, const Action<>& onEnded = {});
    /// A script's `SetCharacter` line: the figure in the clothes row of that character and those clothes.
    /// Does nothing, and answers false, without a row.
    bool SetCharacterLine(const string& id, u32 charaId, const string& clothesName);
    /// Empty for an id that was never set.
    Ref<CharacterUI> GetCharacter(const string& id) const;
    /// A new one is named after its id, and stands off the stage.
    Ref<CharacterUI> GetOrCreateCharacter(const string& id);
    void RemoveCharacter(const Ids& ids);
    void RemoveAll();

    /// The newcomer stands in front. One who is shown already stays where she is. It sets the brightness
    /// before the figure appears (`SetBrightness` at once), which every show line does first, so no caller
    /// can show a figure with the brightness of her last scene.
    Finish ShowCharacter(const Cue& cue, const Ids& ids, Vec2 position, ShowType type, float seconds,
                         float brightness);
    Finish HideCharacter(const Cue& cue, const Ids& ids, ShowType type, float seconds);
    Finish MoveCharacter(const Cue& cue, const Ids& ids, Vec2 position, MoveType, float seconds);
    Finish JumpCharacter(const Cue& cue, const Ids& ids, float height, float seconds, int count);

    void SetDirection(const Ids& ids, FlipType flip);
    /// At once, whatever time the script gives.
    void SetBrightness(const Ids& ids, float brightness, float seconds = 0);
    void SetExpression(const Ids& ids, ExpressionType type);
    /// The talkers on the stage take the one brightness, and everybody else on it the other.
    void SetTalkCharacter(const Ids& talkers, float talking = 1, float other = LISTENER_BRIGHTNESS);
    static constexpr float LISTENER_BRIGHTNESS = 0.7f;

    /// Each id takes the flip at its place in the list, or else the last.
    Finish ShowEmotion(const Cue& cue, const Ids& ids, const string& name, const List<FlipType>& flips,
                       Vec2 offset);
    void HideEmotion(const Ids& ids);

    using Operation = Func<Finish(const Cue&, CharacterUI&)>;
    /// Runs on every character of the ids side by side, and ends with the last; at once with none.
    Finish ForEach(const Cue& cue, const Ids& ids, const Operation& operation) const;

    /// Those of the ids that exist, in the ids' order.
    List<Ref<CharacterUI>> GetCharacterList(const Ids& ids) const;

private:
    bool IsShown(const CharacterUI& character) const;

    Ref<CharacterUI> m_characterUIBase;
    Ref<EmotionManager> m_emotionManager;
    Dictionary<string, Ptr<Texture>> m_textures;
    Dictionary<string, Ref<CharacterUI>> m_objects;
    /// From the back to the front.
    List<Ref<CharacterUI>> m_showList;
    KELM_FIELDS(m_characterUIBase, m_emotionManager)
};

} // namespace kelm::adventure
