#pragma once

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The veil between scenes and its loading line, from data/ui/scene_veil.json.
struct SceneVeilStyle : platform::LoadedOnce<SceneVeilStyle> {
    float loadingTop = 0;
    platform::Vec2 loadingSize;
    float loadingFont = 0;
    float captionWidth = 0;
    float pointsLeft = 0;
    float pointsWidth = 0;
    // Reads the file anew, throwing as Get does.
    static SceneVeilStyle Read();
};
