/*
 * Measures a text by laying it out in a temporary text block with mark-up off.
 */
#include "ui/text/text_style_extensions.h"

#include "platform/widgets/text/text_block.h"

namespace kelm {

Vec2 TextStyleExtensions::CalcSize(const TextStyle& self, const string& text) {
    TextBlock block;
    block.Set(text, TextFormat{.style = self, .markup = false});
    return block.Size();
}

} // namespace kelm
