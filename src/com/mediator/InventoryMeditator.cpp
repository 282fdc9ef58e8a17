// The shop overlay's mediator: its view registered as the section "SHOP".
#include "src/com/mediator/InventoryMeditator.hpp"

namespace brellmoor {

InventoryMeditator::InventoryMeditator(InventoryView* view) : SectionMediator(view, "SHOP") {}

}  // namespace brellmoor
