#include "idols/models.h"
#include "idols/skeleton.h"
#include "idols/workbench.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kelm::content {

Figure MakeAccessory(const Recipe& accessory, const Recipe& library, const Recipe& ornaments) {
    const Figure body = BodySkeleton();
    const Node& bone = body.nodes[body.Find(accessory.Text("on"))];
    Figure figure;
    figure.meshName = "piece__" + bone.name;
    figure.Use("Idol/Accessory/accessory.mat");
    // What goes on the head is modelled upright like hair; anything else in its bone's own axes.
    Mat4 transform(1);
    if (bone.name == "BodyHead")
        transform =
            glm::translate(glm::mat4_cast(glm::conjugate(bone.rotation)), Body::HEAD_CENTRE - bone.position);
    Workbench{.figure = figure, .parts = {}, .libraries = {&library, &ornaments}, .transform = transform}
        .BuildChildren(accessory);
    return figure;
}

} // namespace kelm::content
