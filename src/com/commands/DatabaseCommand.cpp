// Opens or creates the local database; its set-up runs over the following frames.
#include "src/com/commands/DatabaseCommand.hpp"

#include "src/com/components/database/TWDataBase.hpp"

namespace brellmoor {

DatabaseCommand::DatabaseCommand() { TWDataBase::getInstance().init(); }

}  // namespace brellmoor
