// The set of loaded levels, one for the app.
#include "src/com/models/LevelsLoadedModel.hpp"

#include "engine/core/Singletons.hpp"

namespace brellmoor {

LevelsLoadedModel& LevelsLoadedModel::getInstance() { return engine::SingletonSlot<LevelsLoadedModel>::get(Token{}); }

}  // namespace brellmoor
