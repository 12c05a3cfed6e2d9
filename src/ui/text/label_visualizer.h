#pragma once

/// A developer's aid that tints the rectangle of every label, to find those that overlap or stick out.
namespace kelm::UILabelVisaulizationer {

/// Covers the labels that exist now, in place of any earlier marks.
void CreateColliderSprite();
void DeleteAllSprite();
/// Whether the marks are shown.
bool IsEnabled();
void SetIsEnabled(bool isEnabled);

} // namespace kelm::UILabelVisaulizationer
