// CharboostPlugin: its one instance.
#include "com/components/extensions/charboost/CharboostPlugin.hpp"

#include "core/Singletons.hpp"

namespace brellmoor {

CharboostPlugin& CharboostPlugin::getInstance() {
    return engine::SingletonSlot<CharboostPlugin>::get(SingletonEnforcer{});
}

}  // namespace brellmoor
