#pragma once

#include "core/dictionary.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "story/ending/credit_layout.h"

namespace kelm::ending {

/// The credit roll: a logo, and then a slideshow beside the scrolling names. It runs in game time, and its
/// object is inactive until it starts.
class CreditManager : public Component {
public:
    /// A texture that cannot be loaded is left out.
    void LoadResources(const string& logoKey, Action<> onCompleted);
    /// Lays the roll out so that its last line leaves after `endTime` seconds, then calls `onCompleted`.
    void Init(float endTime, const Action<>& onCompleted = {});
    void StartCredit();
    /// Null for one that was not loaded.
    Ptr<Texture> GetTexture(const string& key) const;

private:
    /// An object that is on the screen, and the pooled widget that shows it.
    struct Scrolling {
        ScrollObjectData data;
        Ref<Widget> widget;
    };

    void OnUpdate() override;
    void ShowPicture();
    void Scroll();
    Ref<Widget> TakeWidget(const ScrollObjectData& data);

    /// The pitch of the rows of text. Their letters take the template's size, which stays smaller, so that
    /// lines keep a gap between them; one number for both would set the lines edge to edge.
    int m_rowHeight = 30;
    FadeTimeData m_titleFadeData;
    float m_pictureInterval = 1;
    float m_pictureFadeInTime = 1;
    float m_pictureFadeOutTime = 1;
    /// The columns, at the bottom edge of the screen.
    Ref<SceneObject> m_anchorL, m_anchorC, m_anchorR;
    Ref<Picture> m_title;
    Ref<Picture> m_picture;
    Ref<Label> m_labelTemplate;
    Ref<Picture> m_textureTemplate;
    /// Copies of each template made before the roll starts; more are made when that many are on the screen.
    int m_objectNum = 10;

    string m_logoKey;
    Dictionary<string, Ptr<Texture>> m_textures;
    float m_elapsedTime = 0;
    float m_startOffset = 0;
    float m_screenHeight = 0;
    List<PictureData> m_pictureList;
    /// From one picture to the next.
    float m_pictureStep = 0;
    FadeTimeData m_pictFadeData;
    List<ScrollObjectData> m_scrollObjectList;
    int m_nextObject = 0;
    List<Scrolling> m_scrolling;
    List<Ref<Label>> m_labelPool;
    List<Ref<Picture>> m_texturePool;

    KELM_FIELDS(m_rowHeight, m_titleFadeData, m_pictureInterval, m_pictureFadeInTime, m_pictureFadeOutTime,
                m_anchorL, m_anchorC, m_anchorR, m_title, m_picture, m_labelTemplate, m_textureTemplate,
                m_objectNum)
};

} // namespace kelm::ending
