/*
 * Reads the loading line's measures from the scene veil's JSON file, matching a section and key to
 * a member and returning the filled struct by value.
 */
#include "scenes/SceneVeilStyle.h"

#include "platform/data/StyleFile.h"

SceneVeilStyle SceneVeilStyle::Read() {
    const platform::StyleFile file("ui/scene_veil.json", "scene veil");
    using S = SceneVeilStyle;
    SceneVeilStyle s;
    // A member without an entry here keeps its default from the header.
    file.Fill(s, {
                     {"loading", "loadingTop", &S::loadingTop},
                     {"loading", "loadingSize", &S::loadingSize},
                     {"loading", "loadingFont", &S::loadingFont},
                     {"loading", "captionWidth", &S::captionWidth},
                     {"loading", "pointsLeft", &S::pointsLeft},
                     {"loading", "pointsWidth", &S::pointsWidth},
                 });
    return s;
}
