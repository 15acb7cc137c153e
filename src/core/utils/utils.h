#pragma once

// The whole of Utils, for code that would rather not pick.
#include "core/utils/date_time.h"
#include "core/utils/item_rules.h"
#include "core/utils/scene_utils.h"
#include "core/utils/text.h"
#include "core/utils/value_readers.h"
