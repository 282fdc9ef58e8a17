// Opens or creates the local database; its set-up runs over the following frames.
#pragma once

namespace brellmoor {

class DatabaseCommand {
public:
    DatabaseCommand();
};

}  // namespace brellmoor
