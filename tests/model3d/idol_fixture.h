#pragma once

#include "model3d/idol/idol_model_manager.h"
#include "support/render_test.h"

namespace kelm {

/// The sample tables, with a stick figure mounted under every key that they name.
///
/// Each body motion holds her pelvis at x = 1 and raises the marker "Clock" by 1 a second; so does each face
/// motion with the face's "Clock". Each state of a basic motion lasts half a second.
class IdolTest : public RenderTest {
protected:
    IdolTest();
    ~IdolTest() override;

    static Ptr<IdolModelCreateParameter> Parameter(u32 position,
                                                   IdolModelMode mode = IdolModelMode::CostumeEdit);
    /// Waits for the idols.
    void CreateForMenu(const Ptr<IdolModelCreateParameter>& parameter);
    void CreateForLive(int count);
    Ref<IdolModel> Idol(int index = 0) const { return manager->GetIdolModels().value().at(index); }

    static const string COSTUME;
    static const string HAIR;
    const Ref<IdolModelManager> manager = SceneObject::Create("Idols")->AddComponent<IdolModelManager>();
};

/// Keeps count of the calls of the callbacks that it converts to.
struct Calls {
    operator Action<>() {
        return [this] { ++count; };
    }
    bool Await() {
        return StepUntil([this] { return count > 0; });
    }

    int count = 0;
};

} // namespace kelm
