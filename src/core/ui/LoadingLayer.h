// A "please wait" overlay with a spinner, which gives up with an error after 100 seconds.
#pragma once

#include "core/ui/Dialog.h"

namespace zelvit {

class LoadingLayer : public Dialog {
public:
    static LoadingLayer* create() { return engine::create<LoadingLayer>(); }
    bool init() override;

private:
    void initSkin();
    void timeOut();
};

} // namespace zelvit
