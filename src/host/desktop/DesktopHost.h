// The desktop has no store, no advertisements and no links, and says so.
#pragma once

#include "core/bridge/Host.h"

namespace zelvit {

/// Is the game's host for as long as it lives.
class DesktopHost : public Host {
public:
    DesktopHost() { setHost(this); }
    ~DesktopHost() override { setHost(nullptr); }

    void cppCallJava(const std::string& json) override;
    void openUrl(int link) override;
    void showErr(std::int64_t code) override;
};

} // namespace zelvit
