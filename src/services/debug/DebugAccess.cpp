/*
 * The tests short-circuit, so the key is asked about only when the first two pass.
 */
#include "services/debug/DebugAccess.h"

#include "platform/input/Input.h"
#include "platform/widgets/InputField.h"

bool DebugAccess::KeyDown(int keycode) {
    return open_ && platform::InputField::Focused() == nullptr && platform::Input::GetKeyDown(keycode);
}
