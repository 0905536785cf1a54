#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "shell/LocalizeType.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

// Binds the text label on its object to a key and keeps it in the current
// language. A key no table has leaves the label's authored text in place.
class LocalizatedText : public platform::Component {
public:
    LocalizeType localizeType = LocalizeType::None;
    std::string key;

    void SetText();
    void SetText(const std::string& newKey);
    void SetText(const std::string& newKey, LocalizeType newLocalizeType);

    // The label on this object (null when there is none), found once and kept.
    platform::Text* Label();
    platform::RectTransform& LabelRect();

protected:
    void OnEnable() override;
    void Start() override;

private:
    platform::Weak<platform::Text> _label;
    bool _labelSearched = false;
};
