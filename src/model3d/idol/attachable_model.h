#pragma once

#include "platform/scene/component.h"

namespace kelm {

class IdolModel;
class Material;
class Renderer;
class SpringManager;
struct IndividualAccessoryStgMst;

/// One piece of an attachable model: a node that hangs on the idol's bone of the name after its "__".
/// While it hangs there, the idol's own default accessory at that bone is shrunk away.
class AttachableSingleModel {
public:
    void Init(const Ref<IdolModel>& idolModel, const Ref<Transform>& parent, const Ref<Transform>& attachable,
              const Ref<Transform>& target);
    /// Onto the bone, at its origin; without a bone, far below the stage.
    void Attach();
    /// Back under the model, and the default accessory back.
    void Detach();
    void SetEnableDefaultAcc(bool enable);
    /// Empty without a target.
    string GetTargetBoneName() const;
    void MinimizeDefaultAcc();
    void MaximizeDefaultAcc();
    static void MinimizeBone(const Ref<Transform>& bone);
    static void MaximizeBone(const Ref<Transform>& bone);

private:
    Ref<IdolModel> m_idolModel;
    Ref<Transform> m_parent;
    Ref<Transform> m_attachable;
    Ref<Transform> m_target;
};

/// A model that hangs on an idol's bones. Each node named "anything__Bone" is a piece that goes onto the
/// bone of that name; the rest stays on the idol's root.
class AttachableModel : public Component {
public:
    /// A node of the model and the idol's bone that its name gives.
    struct BoneData {
        Ref<Transform> m_bone;
        string m_boneName;

        /// Far out of sight.
        void Hide() const;
    };

    /// Finds each piece's bone; one whose bone is missing is parked out of sight. Call it before each
    /// `Attach`. `mst`, which may be empty, lists the idol's bones to hide while this model shows.
    void Init(const Ref<IdolModel>& idolModel, Ptr<IndividualAccessoryStgMst> mst);
    /// Each switched-on node whose name has one "__", with the bone name after it, in node order.
    List<BoneData> GetNodeData() const;
    virtual void Attach();
    virtual void Detach();
    /// While it shows, the idol's own ornaments at its bones are shrunk away.
    void SetVisiblity(bool enabled);
    /// Whether any piece of it is drawn.
    bool IsVisible() const;

    /// Gives every renderer this one material.
    void SetMaterial(const Ptr<Material>& material);
    List<Ptr<Material>> GetMaterials() const;
    void ResetSpringBones();

protected:
    void OnCreate() override;

    Ref<IdolModel> m_idolModel;

private:
    static constexpr string_view m_splitString = "__";

    List<AttachableSingleModel> m_modelList;
    List<Ref<Renderer>> m_renderers;
    List<Ref<SpringManager>> m_springManagers;
    Ptr<IndividualAccessoryStgMst> m_mst;
};

class AccessoryModel : public AttachableModel {
public:
    void Attach() override;
    void Detach() override;
};

/// What an idol holds in her hand; she puts it away for her appeals.
class HoldingObjectModel : public AttachableModel {
public:
    void Attach() override;
    void Detach() override;
};

} // namespace kelm
