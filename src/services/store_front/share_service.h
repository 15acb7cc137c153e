#pragma once

#include <string>

#include "services/outside_service.h"

namespace tarnholt {

struct ShareRequest {
    std::string chooserTitle;
    std::string subject;
    std::string text;
};

/// The system's way of passing a plain text to another program.
class ShareService : public OutsideService<ShareService> {
public:
    virtual void Share(const ShareRequest& request) = 0;
};

}  // namespace tarnholt
