#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class TextInput;

/// Keeps the line breaks of the text input on its object within its label's lines, by joining the last ones.
/// It becomes the input's only change listener when created; those added later run beside it.
class UIInputCustom : public CachableBehaviour {
public:
    /// On every change, with the input's character limit.
    Action<int> mChanged;

protected:
    void OnCreate() override;

private:
    /// Makes `OnChange` the input's only change listener.
    void ResetChangeEvnet();
    void OnChange();
    /// Writes only a text that differs, since every write is a change of its own.
    void Write(const string& text);

    Ref<TextInput> m_uiInput;
    /// No line breaks at all.
    bool m_isReturnLimit = false;

    KELM_FIELDS(m_uiInput, m_isReturnLimit)
};

} // namespace kelm
