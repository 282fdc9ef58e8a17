// The start-up step after the root view: letters per row, the asset loading, the sound mediator.
#pragma once

namespace brellmoor {

class InitializeCommand {
public:
    InitializeCommand();
};

}  // namespace brellmoor
