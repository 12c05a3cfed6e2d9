#pragma once

#include "core/dictionary.h"
#include "platform/widgets/picture.h"
#include "story/ending/credit_parts.h"

namespace kelm {
struct CreditMst;
struct EndingStgMst;
} // namespace kelm

namespace kelm::ending {

/// The credit roll: a logo, and then a slideshow beside the scrolling names. It runs in game time, and its
/// object is inactive until it starts.
class CreditManager : public Component {
public:
    /// The ending whose logo the roll shows.
    void SetMst(Ptr<EndingStgMst> mst) { m_mst = std::move(mst); }
    /// The logo, the pictures of the credit rows and the slideshow, one after another. A texture that cannot
    /// be loaded is left out.
    void LoadResources(Action<> onCompleted);
    /// Lays the roll out so that its last line leaves after `endTime` seconds, then calls `onCompleted`.
    void Init(float endTime, const Action<>& onCompleted = {});
    void StartCredit();
    /// Null for one that was not loaded.
    Ptr<Texture> GetTexture(const string& name) const;

private:
    void CreatePictureData(float endTime, float startOffset);
    void CreateScrollObjectData(float endTime, float startOffset);
    /// Every row but the markers of the table's top and bottom.
    static void ForeachCreditTable(const Action<const CreditMst&>& action);
    void StartLabelObject(const ScrollObjectData& data, float lateness);
    void StartTextureObject(const ScrollObjectData& data, float lateness);
    /// Into its column, at the anchor.
    void SetScrollObjectParent(ScrollObjectBase& object, ScrollObjectData::Position position);
    void StartScroll(ScrollObjectBase& object, const ScrollObjectData& data, float lateness);

    /// The letters of a text row, and the row's height. The scene takes the type scale's size nearest to it.
    int m_fontSize = 30;
    FadeTimeData m_titleFadeData;
    float m_pictureInterval = 1;
    float m_pictureFadeInTime = 1;
    float m_pictureFadeOutTime = 1;
    Ref<ScrollScheduler> m_scrollScheduler;
    Ref<PictureScheduler> m_pictureScheduler;
    /// The columns, at the bottom edge of the screen.
    Ref<SceneObject> m_anchorL, m_anchorR, m_anchorC;
    Ref<Picture> m_title;
    Ref<FadeAnimator> m_titleFader;
    Ref<Picture> m_picture;
    Ref<FadeAnimator> m_pictureFader;
    Ref<ScrollLabelPool> m_labelPool;
    Ref<ScrollTexturePool> m_texturePool;

    Ptr<EndingStgMst> m_mst;
    float m_screenHeight = 0;
    FadeTimeData m_pictFadeData;
    List<ScrollObjectData> m_scrollObjectList;
    Dictionary<string, Ptr<Texture>> m_textures;

    KELM_FIELDS(m_fontSize, m_titleFadeData, m_pictureInterval, m_pictureFadeInTime, m_pictureFadeOutTime,
                m_scrollScheduler, m_pictureScheduler, m_anchorL, m_anchorR, m_anchorC, m_title, m_titleFader,
                m_picture, m_pictureFader, m_labelPool, m_texturePool)
};

} // namespace kelm::ending
