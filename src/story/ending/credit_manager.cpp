/*
 * Joins the ending's tables, the loaded textures and the roll's widgets. The order is SetMst,
 * LoadResources, Init, StartCredit: the logo's path comes from the ending, Init measures picture
 * rows by their loaded textures, and StartCredit sets going the schedules that Init filled. From
 * then on the two schedulers drive everything, calling back here whenever a row or picture is due.
 */
#include "story/ending/credit_manager.h"

#include "content/bundles/loader.h"
#include "core/task.h"
#include "master/story/ending.h"
#include "platform/render/texture.h"
#include "ui/layout/screen_size.h"

namespace kelm::ending {

KELM_COMPONENT(CreditManager)

namespace {

// Seconds between the end of the logo's fade and the start of both the names and the slideshow.
constexpr float PAUSE_AFTER_LOGO = 1;

} // namespace

void CreditManager::LoadResources(Action<> onCompleted) {
    List<string> paths{m_mst ? m_mst->LogoTexPath() : string()};
    for (const auto& row : CreditTable::List())
        if (CreditMstExt::IsTexture(*row)) paths.push_back(row->TextL());
    for (const auto& row : EndingPictureTable::List()) paths.push_back(row->PictTextureName());

    const auto load = [this](const string& path, const Action<>& next) {
        Loader::Load<Texture>(this, path, [this, path, next](const Ptr<Texture>& texture) {
            // The next load starts whether or not this one gave a texture, so one failure does not
            // hold up the roll. A path listed twice keeps its first texture.
            if (texture) m_textures.emplace(path, texture);
            next();
        });
    };
    SingleTask task;
    for (const string& path : paths) task.Add([load, path](Action<> next) { load(path, next); });
    task.Play("CreditManager.LoadResouces", std::move(onCompleted));
}

Ptr<Texture> CreditManager::GetTexture(const string& name) const {
    return GetOrDefault(m_textures, name);
}

void CreditManager::Init(float endTime, const Action<>& onCompleted) {
    // Counted from StartCredit, which starts the logo's fade and both schedules together. A logo
    // fade of 5 s in all puts the first row and the first picture at 6 s.
    const float startOffset = m_titleFadeData.EndTime() + PAUSE_AFTER_LOGO;
    CreatePictureData(endTime, startOffset);
    CreateScrollObjectData(endTime, startOffset);
    if (onCompleted) onCompleted();
}

void CreditManager::CreatePictureData(float endTime, float startOffset) {
    PictureSchedule schedule =
        ending::CreatePictureData(EndingPictureTable::List(), startOffset, endTime, m_pictureInterval,
                                  m_pictureFadeInTime, m_pictureFadeOutTime);
    m_pictFadeData = schedule.m_fadeTimeData;
    m_pictureScheduler->Setup(std::move(schedule.m_pictures));
    // One widget shows them all: a picture that starts while the one before is fading replaces it.
    m_pictureScheduler->SetOnStart(Weak(this, [this](const PictureData& picture, float) {
        m_picture->SetTexture(GetTexture(picture.TexName()));
        m_pictureFader->StartAlphaAnim(m_pictFadeData);
    }));
}

void CreditManager::ForeachCreditTable(const Action<const CreditMst&>& action) {
    for (const Ptr<CreditMst>& row : CreditTable::List())
        if (!CreditMstExt::IsTop(*row) && !CreditMstExt::IsBottom(*row)) action(*row);
}

void CreditManager::CreateScrollObjectData(float endTime, float startOffset) {
    List<Ptr<CreditMst>> rows;
    // Each row is copied, because the layout takes shared pointers while the loop hands out plain
    // references.
    ForeachCreditTable([&rows](const CreditMst& row) { rows.push_back(New<CreditMst>(row)); });
    const auto heightOf = [this](const CreditMst& row) {
        // A picture row whose texture is not loaded gets the height of a text row, as does every
        // text row.
        const Ptr<Texture> texture = CreditMstExt::IsTexture(row) ? GetTexture(row.TextL()) : nullptr;
        return float(texture ? texture->Height() : m_fontSize);
    };
    // The design height, and on a screen narrower than 16:9 twice the height it has over.
    m_screenHeight = ScreenSize::DEFAULT_HEIGHT + 2 * ScreenSize::HeightOffset();
    m_scrollObjectList = LayOutCredits(rows, heightOf, m_screenHeight, startOffset, endTime);
    m_scrollScheduler->Setup(m_scrollObjectList);
    m_scrollScheduler->SetOnStart(Weak(this, [this](const ScrollObjectData& data, float lateness) {
        data.IsTexture() ? StartTextureObject(data, lateness) : StartLabelObject(data, lateness);
    }));
}

// The distance and the duration both cover the screen plus the object's own height, so tall and
// short objects rise at the same speed and keep their spacing. Passing the lateness on makes up
// for the part of a frame that went by before the start. Deactivating the object at the end is
// what gives it back to its pool.
void CreditManager::StartScroll(ScrollObjectBase& object, const ScrollObjectData& data, float lateness) {
    object.StartScroll(lateness, data.EndTime(), m_screenHeight + data.Height(),
                       Weak(&object, [&object] { object.SetActive(false); }));
}

void CreditManager::StartLabelObject(const ScrollObjectData& data, float lateness) {
    const Ref<ScrollLabel> label = m_labelPool->GetUnusedObject();
    StartScroll(*label, data, lateness);
    // The size has to be set before Setup, which fits the widget to its text.
    label->SetFontSize(m_fontSize);
    label->Setup(data);
    SetScrollObjectParent(*label, data.AnchorPosition());
}

void CreditManager::StartTextureObject(const ScrollObjectData& data, float lateness) {
    const Ref<ScrollTexture> texture = m_texturePool->GetUnusedObject();
    StartScroll(*texture, data, lateness);
    texture->SetTexture(GetTexture(data.TexName()));
    texture->ScrollObjectBase::Setup(data);
    SetScrollObjectParent(*texture, data.AnchorPosition());
}

void CreditManager::SetScrollObjectParent(ScrollObjectBase& object, ScrollObjectData::Position position) {
    using enum ScrollObjectData::Position;
    object.SafeSetParent(position == Left ? m_anchorL : position == Right ? m_anchorR : m_anchorC);
    // A reused object still stands where its last scroll ended. Resetting it after the change of
    // parent puts it at the new column's anchor until its first update.
    object.SetLocalPosition(0, 0, 0);
}

void CreditManager::StartCredit() {
    SetActive(true);
    m_title->SetTexture(GetTexture(m_mst ? m_mst->LogoTexPath() : string()));
    m_titleFader->StartAlphaAnim(m_titleFadeData);
    m_scrollScheduler->StartSchedule();
    m_pictureScheduler->StartSchedule();
}

} // namespace kelm::ending
