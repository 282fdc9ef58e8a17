// The shop overlay's mediator: renders its view.
#pragma once

#include "com/mediator/SectionMediator.hpp"
#include "com/views/sections/InventoryView.hpp"

namespace brellmoor {

class InventoryMeditator : public SectionMediator<InventoryView> {
public:
    explicit InventoryMeditator(InventoryView* view);
};

}  // namespace brellmoor
