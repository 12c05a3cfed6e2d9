#pragma once

#include "base/enum.h"
#include "core/strings.h"
#include "platform/scene/scene_object.h"

#include <map>

namespace kelm {

/// The widgets of an enum-driven list, one child below the list's root for each declared value (`NONE` and a
/// closing `SIZEOF` too), found by the value's name: "LeftFront" for LEFT_FRONT. A layout gives a value that
/// no player picks a hidden child; a value without a child is left out with a log line.
namespace ChoiceChildren {

/// The path below the root of the widget of the value named `name`, by `format`, whose {0} is the name in
/// upper camel case: "{0}/Button" gives "Vocal/Button" for VOCAL.
string PathOf(string_view format, string_view name);

/// The widget at `path`, or none with a log line that names the value.
Ref<SceneObject> Find(const Ref<SceneObject>& root, const string& path, string_view name);

/// Wraps the widget of each declared value of `E` whose widget is there, in ascending order, stores the
/// wrapper in `list` under its value and gives it `onReleased`(value) as its release callback.
template <class E, class Wrapper, class F>
void Build(const Ref<SceneObject>& root, string_view format, std::map<E, Wrapper>& list, F onReleased) {
    for (const E value : EnumValues<E>())
        if (const Ref<SceneObject> widget = Find(root, PathOf(format, EnumName(value)), EnumName(value)))
            list.insert_or_assign(value, Wrapper(widget)).first->second.SetReleased(onReleased(value));
}

} // namespace ChoiceChildren

} // namespace kelm
