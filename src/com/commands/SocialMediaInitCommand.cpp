// Once the home screen has first appeared: the social-sharing set-up, through its controller.
#include "src/com/commands/SocialMediaInitCommand.hpp"

#include "src/com/components/extensions/social/SocialMediaController.hpp"

namespace brellmoor {

SocialMediaInitCommand::SocialMediaInitCommand() { SocialMediaController::getInstance().initialize(); }

}  // namespace brellmoor
