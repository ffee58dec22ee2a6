#pragma once

#include "platform/object/template.h"

namespace content {

// The settings pop-up, made by the menu's gear button the first time and shown again after it
// closes: sound and vibration switches and a button that closes it.
engine::ObjectTemplate SettingsPopupTemplate();

}  // namespace content
