#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<Object>> frameObjects;

} // namespace

void Object::Liveness::drop(Liveness* liveness)
{
    if (liveness && --liveness->holders == 0)
        delete liveness;
}

void Object::release()
{
    if (--references_ > 0)
        return;
    // Weak pointers must already read null while the destructors run.
    if (liveness_)
        liveness_->alive = false;
    Liveness* const liveness = liveness_;
    delete this;
    Liveness::drop(liveness);
}

Object::Liveness* Object::watch()
{
    if (!liveness_)
        liveness_ = new Liveness;
    ++liveness_->holders;
    return liveness_;
}

void keepForFrame(Object* object)
{
    frameObjects.emplace_back(object);
}

void releaseFrameObjects()
{
    // One at a time, because a destructor may add more.
    while (!frameObjects.empty()) {
        const Ref<Object> last = std::move(frameObjects.back());
        frameObjects.pop_back();
    }
}

} // namespace engine
