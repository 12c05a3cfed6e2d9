// Shows every picture that a story can take for its background, one at a time, to check them all at the size
// that a story shows them.

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/bundles/loader.h"
#include "core/strings.h"
#include "doors/developer_scenes.h"
#include "platform/render/texture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/buttons/button_event.h"

namespace kelm::test_adventure {

class AdventureBackgroundCheckScene : public CachableBehaviour {
    /// Where the stories' backgrounds are kept; the rest of a key is the name that a script gives.
    static constexpr string_view BACKGROUND_FOLDER = "Textures/Adventure/";

    void OnCreate() override {
        m_leftArrowUI->mReleased = Weak(this, [this] { Show(m_index - 1); });
        m_rightArrowUI->mReleased = Weak(this, [this] { Show(m_index + 1); });
        m_returnButtonUI->mReleased = [] { DeveloperDoors::testStart.LoadByType(); };
        SceneBase::GetBootTask().Play(Weak(this, [this] {
            // Those that the first stories need ship inside the application; the rest are downloaded.
            m_keys = Assets::KeysWithPrefix(BACKGROUND_FOLDER);
            for (const AssetBundleAccesor::InAssetData& asset : AssetBundleAccesor::InAssetDataList())
                if (asset.Key.starts_with(BACKGROUND_FOLDER)) m_keys.push_back(asset.Key);
            std::ranges::stable_sort(m_keys);
            m_keys.erase(std::ranges::unique(m_keys).begin(), m_keys.end());
            Show(0);
            FadeManager::FadeIn();
        }));
    }

    /// Goes round from the last to the first, and back.
    void Show(int index) {
        if (m_keys.empty()) return m_nameLabelUI->SetText("No story backgrounds");
        const int count = m_keys.Count();
        m_index = (index % count + count) % count;
        const string& key = m_keys[m_index];
        string name = key.substr(BACKGROUND_FOLDER.size());
        name = name.substr(0, name.rfind('.'));
        m_nameLabelUI->SetText(fmt::format("{}   {} / {}", name, m_index + 1, count));
        Loader::Load<Texture>(this, key, Weak(this, [this](const Ptr<Texture>& texture) {
                                  m_backgroundUI->SetTexture(texture);
                              }));
    }

    Ref<Picture> m_backgroundUI;
    Ref<Label> m_nameLabelUI;
    Ref<UIButtonEvent> m_leftArrowUI, m_rightArrowUI, m_returnButtonUI;
    List<string> m_keys;
    int m_index = 0;
    KELM_FIELDS(m_backgroundUI, m_nameLabelUI, m_leftArrowUI, m_rightArrowUI, m_returnButtonUI)
};
KELM_COMPONENT(AdventureBackgroundCheckScene)

} // namespace kelm::test_adventure
