// The play section's mediator; its birth brings the levels and character files (and the languages) into being.
#include "com/mediator/GridMediator.hpp"

#include "com/components/constants/Constants.hpp"
#include "com/models/XMLDataModel.hpp"

namespace brellmoor {

GridMediator::GridMediator(GridView* view) : SectionMediator(view, "GRID"), state_(Constants::GRID_STATE) {
    XMLDataModel::getInstance();
}

}  // namespace brellmoor
