// The shop overlay's mediator: renders its view.
#include "com/mediator/InventoryMeditator.hpp"

namespace brellmoor {

InventoryMeditator::InventoryMeditator(InventoryView* view) : SectionMediator(view, "SHOP") {}

}  // namespace brellmoor
