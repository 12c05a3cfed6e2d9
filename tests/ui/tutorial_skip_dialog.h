#pragma once

#include "platform/widgets/canvas.h"
#include "platform/widgets/inspection.h"

#include <optional>

namespace kelm {

/// The tutorial skip dialog as the local system scene has it.
inline constexpr std::string_view TUTORIAL_SKIP_DIALOG =
    R"(<Dialog name="tutorialSkipUI" title="Skip the Tutorial?" width="760" height="480" close="false"
                with="TutorialSkipUI">
          <ScrollList name="tutorialListUI" with="TutorialListUI" width="690" height="330" rowHeight="72"
                      columns="2" y="32">
            <Repeat count="2" from="1">
              <ListCell name="000$i" with="TutorialItemUI" width="340" height="68">
                <Label name="nameLabelUI" style="Small" size="260 48" pivot="Left" x="-152"/>
                <Glyph name="clearIconUI" icon="check" width="30" x="138"/>
              </ListCell>
            </Repeat>
          </ScrollList>
          <CancelButton slot="footer" name="noButtonUI" text="Play It"/>
          <TextButton slot="footer" name="yesButtonUI" text="Skip All"/>
        </Dialog>)";

/// Where the dialog's row of that step is, in design units; none when no row reads it.
inline std::optional<Vec2> TutorialSkipRowAt(std::string_view name) {
    for (const Inspection::Tappable& target : Inspection::Tappables())
        if (target.text.starts_with(fmt::format("{}\n", name)) && target.point)
            return Canvas::ScreenToDesign(*target.point);
    return std::nullopt;
}

} // namespace kelm
