#pragma once

#include "platform/prefs/StoreNotice.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class Text;
}

// Keeps the label on its object showing the notice in the current language.
class StoreNoticeLabel : public platform::Component {
public:
    platform::StoreNotice notice;

    void SetText();

protected:
    void OnEnable() override;
    void Start() override;
};
