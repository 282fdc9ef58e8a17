// CharboostPlugin: its one instance.
#include "src/com/components/extensions/charboost/CharboostPlugin.hpp"

#include "engine/core/Singletons.hpp"

namespace brellmoor {

CharboostPlugin& CharboostPlugin::getInstance() {
    return engine::SingletonSlot<CharboostPlugin>::get(SingletonEnforcer{});
}

}  // namespace brellmoor
