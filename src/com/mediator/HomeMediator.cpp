#include "com/mediator/HomeMediator.hpp"

namespace brellmoor {

HomeMediator::HomeMediator(HomeView* view) : SectionMediator(view, "HOME") {}

}  // namespace brellmoor
