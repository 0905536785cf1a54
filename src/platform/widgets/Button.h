/*
 * Offers a selectable element that announces its clicks through an event.
 */
#pragma once

#include "platform/events/Event.h"
#include "platform/widgets/Selectable.h"

namespace platform {

class Button : public Selectable {
public:
    Event<> onClick;

    void OnClick() override;
};

}  // namespace platform
