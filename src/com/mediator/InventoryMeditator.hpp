// The shop overlay's mediator: renders its view on the last render tick; the view itself keeps
// the clue count up to date.
#pragma once

#include "src/com/mediator/SectionMediator.hpp"
#include "src/com/views/sections/InventoryView.hpp"

namespace brellmoor {

class InventoryMeditator : public SectionMediator<InventoryView> {
public:
    explicit InventoryMeditator(InventoryView* view);
};

}  // namespace brellmoor
