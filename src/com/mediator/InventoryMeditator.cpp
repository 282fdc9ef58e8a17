#include "com/mediator/InventoryMeditator.hpp"

namespace brellmoor {

InventoryMeditator::InventoryMeditator(InventoryView* view) : SectionMediator(view, "SHOP") {}

}  // namespace brellmoor
