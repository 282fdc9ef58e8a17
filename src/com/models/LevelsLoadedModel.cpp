// The set of loaded levels, one for the app.
#include "com/models/LevelsLoadedModel.hpp"

#include <memory>

namespace brellmoor {

namespace {
std::unique_ptr<LevelsLoadedModel>& instance() {
    static std::unique_ptr<LevelsLoadedModel> model;
    return model;
}
}  // namespace

LevelsLoadedModel& LevelsLoadedModel::getInstance() {
    auto& model = instance();
    if (!model) model = std::make_unique<LevelsLoadedModel>(Token{});
    return *model;
}

void LevelsLoadedModel::destroyInstance() { instance().reset(); }

}  // namespace brellmoor
