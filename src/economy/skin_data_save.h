#pragma once

#include <vector>

#include "platform/store/json_record.h"

namespace game {

// The saved state under "skin" and "chair". Element i belongs to catalogue entry i; the members
// are written in declaration order, so the field order here is the stored format.
struct SkinSave {
    bool isLock = false;
    bool isCurrent = false;
    SWIVEL_JSON_RECORD(SkinSave, isLock, isCurrent)
};

struct ChairsSave {
    bool isLock = false;
    bool isCurrent = false;
    SWIVEL_JSON_RECORD(ChairsSave, isLock, isCurrent)
};

// Stored under "skin". Its chair list is written for the record's sake and never read back.
struct SkinDataSave {
    std::vector<SkinSave> ListCommonSkin;
    std::vector<ChairsSave> ListCommonChair;
    SWIVEL_JSON_RECORD(SkinDataSave, ListCommonSkin, ListCommonChair)
};

// Stored under "chair".
struct ChairDataSave {
    std::vector<ChairsSave> ListCommonChair;
    SWIVEL_JSON_RECORD(ChairDataSave, ListCommonChair)
};

}  // namespace game
