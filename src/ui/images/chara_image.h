#pragma once

#include "base/math.h"
#include "content/bundles/cachable_texture_loader.h"
#include "platform/scene/scene_object.h"

namespace kelm {

class CardData;
class CharaData;
class Picture;
struct CharaMst;

/// An idol's portrait in a picture widget, held by a screen's component: its layout names the object of the
/// picture and the screen's texture loader (`charaImageUI.sceneObject="picture"
/// charaImageUI.loader="IdolListScene"`). The picture takes the size of its texture once that has arrived,
/// so a screen that shows it smaller scales it. Meanwhile it is empty.
class CharaImageUI {
public:
    /// The tint of a portrait that is greyed out.
    static constexpr Color GAYOUT_COLOR{49.f / 255, 49.f / 255, 49.f / 255};

    /// Finds the picture widget on first use.
    void Init();
    /// A blank row changes nothing.
    void SetDisp(const Ptr<CharaMst>& mst);
    void SetDisp(u32 charaId);
    void SetDisp(const Ptr<CardData>& data);
    void SetDisp(const Ptr<CharaData>& data);
    /// The idol at the centre of the main deck.
    void SetDispFromCenter();
    /// Darkens her to a silhouette.
    void SetGrayOut(bool isGrayout);
    /// Removes the portrait; for the owner to call when it goes.
    void Dispose();

    const Ref<Picture>& ImageUI() {
        Init();
        return m_uiTexture;
    }

    Ref<SceneObject> m_sceneObject;
    Ref<CachableTextureLoader> m_loader;
    KELM_FIELDS(m_sceneObject, m_loader)

private:
    Ref<Picture> m_uiTexture;
    bool m_isInit = false;
    /// Absent until the first request; shared with the loads under way, which it outlives only with the
    /// record.
    Ptr<optional<string>> m_path = New<optional<string>>();
};

} // namespace kelm
