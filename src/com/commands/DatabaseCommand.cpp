#include "com/commands/DatabaseCommand.hpp"

#include "com/components/database/TWDataBase.hpp"

namespace brellmoor {

DatabaseCommand::DatabaseCommand() { TWDataBase::getInstance().init(); }

}  // namespace brellmoor
