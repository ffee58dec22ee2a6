#pragma once

// What game code includes to reach the engine: objects, the runtime and the facades.
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/template.h"
#include "platform/object/transform.h"
#include "platform/runtime/facades.h"
#include "platform/runtime/routine.h"
#include "platform/store/json_record.h"
#include "platform/system/process_static.h"
