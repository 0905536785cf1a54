#pragma once

#include "platform/render/Geometry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
}  // namespace platform

// The focus mode of the main picture: tapping it slides the panels around it
// out of the way (the bottom part and the picture down by h, the top corners
// out sideways) and tapping again brings them back. The offsets are measured
// from where the parts stand when a slide sets out from rest.
class MainVisualFeature : public platform::Component {
public:
    static constexpr float SideTravel = 900;

    // The last enabled one, or null when there is none.
    static MainVisualFeature* Instance() { return instance_.Get(); }

    platform::Weak<platform::GameObject> BottomPart;
    platform::Weak<platform::GameObject> MainPart;
    platform::Weak<platform::GameObject> TopLeft;
    platform::Weak<platform::GameObject> TopRight;
    float timeMove = 0.3f;  // seconds of one slide
    float h = 300;          // how far the bottom part and the picture travel

    bool isActive = false;
    float k = 0;  // 0 at rest … 1 in full focus

    // A tap on the picture: a shown pop-up or parrot bubble is closed first,
    // and only that; otherwise the focus mode turns over, from wherever the
    // slide has got to.
    void Click();

protected:
    void OnEnable() override { instance_ = this; }

private:
    struct Part {
        platform::Weak<platform::GameObject> object;
        platform::Vec2 rest{};
    };

    static bool CloseMessages();
    void RememberRest();
    platform::Routine MoveC(float target);
    void Place();
    // Each part moves along one axis and keeps its other coordinate.
    static void SlideX(const Part& part, float offset);
    static void SlideY(const Part& part, float offset);

    static inline platform::Weak<MainVisualFeature> instance_;
    Part bottom_;
    Part main_;
    Part topLeft_;
    Part topRight_;
    platform::RoutineHandle onRoutine_;
    platform::RoutineHandle offRoutine_;
};
