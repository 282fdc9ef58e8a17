// The home section's mediator: renders its view and starts its first fade-in.
#include "com/mediator/HomeMediator.hpp"

namespace brellmoor {

HomeMediator::HomeMediator(HomeView* view) : SectionMediator(view, "HOME") {}

}  // namespace brellmoor
